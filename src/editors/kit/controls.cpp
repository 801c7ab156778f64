/*
 * Builds the controls of an editor window and ties each user action on them to the end of an undo
 * step. Every factory method creates the widget under its parent, sets its object name, captions
 * it in the language fixed at construction and names it for a screen reader. Clicks, list choices
 * and box leaves go through endingStep, which runs the handler and then notes a step named by both
 * language versions of the caption. Lists go to the window's ListPolicy and text boxes to its
 * FieldHooks.
 */
#include "editors/kit/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "editors/kit/editor_frame.h"
#include "ui/qt_text.h"

namespace tarvo::editors {

// Both helpers take the window as their QObject parent, so the window deletes them; Controls only
// holds the pointers.
Controls::Controls(QWidget* window, Language language)
    : window_(window),
      language_(language),
      lists_(new ListPolicy(window)),
      fields_(new FieldHooks(window)) {}

QString Controls::spoken(const Bilingual& caption, Language language) {
    // simplified() turns line breaks and runs of blanks into single spaces and trims the ends; a
    // Chinese caption then loses those spaces too, so "写  入" becomes "写 入" and then "写入".
    QString text = ui::qs(caption, language).simplified();
    if (language == Language::Chinese) text.remove(QLatin1Char(' '));
    return text;
}

StepName Controls::stepName(const Bilingual& caption) {
    // Both languages are kept, so the step's name does not depend on the language of the moment.
    return {ui::str(spoken(caption, Language::Chinese)),
            ui::str(spoken(caption, Language::English))};
}

void Controls::name(QWidget* control, const Bilingual& caption) const {
    control->setAccessibleName(spoken(caption, language_));
}

std::function<void()> Controls::endingStep(std::function<void()> action, const Bilingual& caption) {
    // The caption's texts may not outlive the control's making; the step's name is a copy.
    return [this, action = std::move(action), step = stepName(caption)] {
        if (action) action();
        // Runs even when the action is empty, so a list or box with no handler of its own still
        // ends its step.
        noteEdit(window_, step);
    };
}

QLabel* Controls::label(QWidget* parent, const QString& name, const Bilingual& caption) {
    auto* l = new QLabel(ui::qs(caption, language_), parent);
    l->setObjectName(name);
    this->name(l, caption);
    return l;
}

QGroupBox* Controls::frame(QWidget* parent, const QString& name, const Bilingual& caption) {
    auto* f = new QGroupBox(ui::qs(caption, language_), parent);
    f->setObjectName(name);
    this->name(f, caption);
    return f;
}

QCheckBox* Controls::check(QWidget* parent, const QString& name, const Bilingual& caption,
                           std::function<void()> clicked) {
    auto* c = new QCheckBox(ui::qs(caption, language_), parent);
    c->setObjectName(name);
    this->name(c, caption);
    // With window_ as the context, the connection goes when the window is destroyed.
    QObject::connect(c, &QCheckBox::clicked, window_, endingStep(std::move(clicked), caption));
    return c;
}

QRadioButton* Controls::option(QWidget* parent, const QString& name, const Bilingual& caption,
                               std::function<void()> clicked) {
    auto* o = new QRadioButton(ui::qs(caption, language_), parent);
    o->setObjectName(name);
    this->name(o, caption);
    QObject::connect(o, &QRadioButton::clicked, window_, endingStep(std::move(clicked), caption));
    return o;
}

QComboBox* Controls::list(QWidget* parent, const QString& name, const Bilingual& accessible,
                          std::function<void(int)> chosen) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    this->name(combo, accessible);
    // As wide as its longest entry (the list policy measures the entries when the list is first
    // shown): no entry is cut in the closed list or in its drop-down.
    lists_->watch(combo, /*fit=*/true);
    // activated fires only on a user's choice, not on setCurrentIndex from code, so filling a list
    // from the image ends no step.
    QObject::connect(combo, &QComboBox::activated, window_,
                     [chosen = std::move(chosen), done = endingStep({}, accessible)](int index) {
                         if (chosen) chosen(index);
                         done();
                     });
    return combo;
}

QLineEdit* Controls::textBox(QWidget* parent, const QString& name, const Bilingual& accessible,
                             FieldHooks::Box hooks, std::function<void(const QString&)> edited) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    this->name(box, accessible);
    // Every box is watched: its leave ends a step, and the undo keys reach the application.
    hooks.leave = endingStep(std::move(hooks.leave), accessible);
    fields_->watch(box, std::move(hooks));
    // textEdited ignores setText, so showing the image in the box does not call it.
    if (edited) QObject::connect(box, &QLineEdit::textEdited, window_, std::move(edited));
    return box;
}

}  // namespace tarvo::editors
