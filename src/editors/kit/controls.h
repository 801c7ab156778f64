#pragma once

#include <QString>
#include <functional>

#include "core/language.h"
#include "editors/kit/field_hooks.h"
#include "editors/kit/list_policy.h"

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace tarvo::editors {

// Makes an editor window's controls. Each gets its object name and its caption in the language
// of the moment, and an accessible name, so that a screen reader names it: a control with a
// caption of its own is named by it, a list or a text box by the caption of the label beside
// it. Lists come under the window's list policy, text boxes under its field hooks.
class Controls {
public:
    Controls(QWidget* window, Language language);

    Language language() const { return language_; }
    ListPolicy& lists() { return *lists_; }
    FieldHooks& fields() { return *fields_; }

    QLabel* label(QWidget* parent, const QString& name, const Bilingual& caption);
    QGroupBox* frame(QWidget* parent, const QString& name, const Bilingual& caption);
    QCheckBox* check(QWidget* parent, const QString& name, const Bilingual& caption);
    QRadioButton* option(QWidget* parent, const QString& name, const Bilingual& caption);
    // A drop-down list that takes a choice only from its drop-down (the list policy); `chosen`
    // gets the entry the user chose (the list's `activated`), with the mouse or the keyboard.
    QComboBox* list(QWidget* parent, const QString& name, const Bilingual& accessible,
                    std::function<void(int)> chosen = {});
    // A text box with its key rule and its leave (the field hooks) and what a change of its
    // text by the user does (`textEdited`).
    QLineEdit* textBox(QWidget* parent, const QString& name, const Bilingual& accessible,
                       FieldHooks::Box hooks = {},
                       std::function<void(const QString&)> edited = {});

    // Names a control for a screen reader by a caption, in the language of the moment.
    void name(QWidget* control, const Bilingual& caption) const;

private:
    QWidget* window_;
    Language language_;
    ListPolicy* lists_;
    FieldHooks* fields_;
};

}  // namespace tarvo::editors
