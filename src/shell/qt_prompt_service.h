#pragma once

#include <QPointer>
#include <QWidget>

#include "core/prompt.h"

namespace tarvo::shell {

// The application's message boxes: a modal box with the warning or information icon, the
// title and the text, over the main window.
class QtPromptService : public PromptService {
public:
    explicit QtPromptService(QWidget* parent = nullptr) : parent_(parent) {}

    // The window the boxes belong to (the main window, once it exists).
    void setParentWidget(QWidget* parent) { parent_ = parent; }
    void show(const PromptMessage& message) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace tarvo::shell
