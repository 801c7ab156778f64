#include "editors/kit/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/qt_text.h"

namespace tarvo::editors {

Controls::Controls(QWidget* window, Language language)
    : window_(window),
      language_(language),
      lists_(new ListPolicy(window)),
      fields_(new FieldHooks(window)) {}

void Controls::name(QWidget* control, const Bilingual& caption) const {
    // A caption's line breaks and the blanks that space a Chinese caption out are no part of
    // its name.
    QString text = ui::qs(caption, language_).simplified();
    if (language_ == Language::Chinese) text.remove(QLatin1Char(' '));
    control->setAccessibleName(text);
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

QCheckBox* Controls::check(QWidget* parent, const QString& name, const Bilingual& caption) {
    auto* c = new QCheckBox(ui::qs(caption, language_), parent);
    c->setObjectName(name);
    this->name(c, caption);
    return c;
}

QRadioButton* Controls::option(QWidget* parent, const QString& name, const Bilingual& caption) {
    auto* o = new QRadioButton(ui::qs(caption, language_), parent);
    o->setObjectName(name);
    this->name(o, caption);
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
    if (chosen) QObject::connect(combo, &QComboBox::activated, window_, std::move(chosen));
    return combo;
}

QLineEdit* Controls::textBox(QWidget* parent, const QString& name, const Bilingual& accessible,
                             FieldHooks::Box hooks, std::function<void(const QString&)> edited) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    this->name(box, accessible);
    if (hooks.key || hooks.leave) fields_->watch(box, std::move(hooks));
    if (edited) QObject::connect(box, &QLineEdit::textEdited, window_, std::move(edited));
    return box;
}

}  // namespace tarvo::editors
