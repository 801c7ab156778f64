#pragma once

#include <QString>
#include <functional>

#include "core/language.h"
#include "core/undo_history.h"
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
//
// Each user action on a control ends a step of the undo history (when it changed the image),
// named by the control's caption: a list chosen, a check box or option button clicked, a text
// box left. Outside an editor window (no application state above it) nothing is noted.
class Controls {
public:
    Controls(QWidget* window, Language language);

    Language language() const { return language_; }
    ListPolicy& lists() { return *lists_; }
    FieldHooks& fields() { return *fields_; }

    QLabel* label(QWidget* parent, const QString& name, const Bilingual& caption);
    QGroupBox* frame(QWidget* parent, const QString& name, const Bilingual& caption);
    // A check box or option button; `clicked` runs when the user clicks it.
    QCheckBox* check(QWidget* parent, const QString& name, const Bilingual& caption,
                     std::function<void()> clicked = {});
    QRadioButton* option(QWidget* parent, const QString& name, const Bilingual& caption,
                         std::function<void()> clicked = {});
    // A drop-down list that takes a choice only from its drop-down (the list policy); `chosen`
    // gets the entry the user chose (the list's `activated`), with the mouse or the keyboard.
    QComboBox* list(QWidget* parent, const QString& name, const Bilingual& accessible,
                    std::function<void(int)> chosen = {});
    // A text box with its key rule and its leave (the field hooks) and what a change of its
    // text by the user does (`textEdited`).
    QLineEdit* textBox(QWidget* parent, const QString& name, const Bilingual& accessible,
                       FieldHooks::Box hooks = {}, std::function<void(const QString&)> edited = {});

    // Names a control for a screen reader by a caption, in the language of the moment.
    void name(QWidget* control, const Bilingual& caption) const;
    // A caption as a name: without its line breaks, and a Chinese one without the blanks that
    // space it out ("默 认" is "默认").
    static QString spoken(const Bilingual& caption, Language language);
    // The name of an undo step that a control with this caption ends.
    static StepName stepName(const Bilingual& caption);

private:
    // Runs a user action of a control, then ends its undo step.
    std::function<void()> endingStep(std::function<void()> action, const Bilingual& caption);

    QWidget* window_;
    Language language_;
    ListPolicy* lists_;
    FieldHooks* fields_;
};

}  // namespace tarvo::editors
