/*
 * Runs the port setup dialog: the constructor builds a radio button and a description label for
 * each slot from 1 to `link::kPortSlots`, plus the line about the last attempt and the two
 * buttons. `Form_Load` fills the texts, describes each slot from `PortSlots`, places and shows the
 * dialog and checks the current port. OK writes the chosen slot to `state_.portNumber` and has the
 * main window try it: on failure the dialog stays open with the attempt line refreshed, and on
 * success the slot is kept in the settings, the identity poll starts and the dialog closes.
 */
#include "shell/form_setup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/main_window.h"
#include "shell/shell_texts.h"
#include "ui/qt_text.h"
#include "ui/window_geometry.h"

namespace tarvo::shell {

using ui::qs;

namespace {
// The dialog sits this far above the vertical centre of the main window.
constexpr int kAboveCentreTwips = 500;
}  // namespace

Form_setup::Form_setup(AppState& state, MainWindow& main, const link::PortSlots& portSlots)
    : QDialog(&main), state_(state), main_(main), slots_(portSlots) {
    setObjectName(QStringLiteral("Form_setup"));
    // Not modal, so the main window stays usable while the dialog is open.
    setModal(false);

    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1_);
    for (int n = 1; n <= link::kPortSlots; ++n) {
        // Slot numbers start at 1 and the arrays at 0: COM1 is `Option_[0]`.
        const auto i = static_cast<std::size_t>(n - 1);
        Option_[i] = new QRadioButton(QStringLiteral("COM%1").arg(n), Frame1_);
        Option_[i]->setObjectName(QStringLiteral("Option%1").arg(n));
        Label_slot_[i] = new QLabel(Frame1_);
        Label_slot_[i]->setObjectName(QStringLiteral("Label_slot%1").arg(n));
        Label_slot_[i]->setWordWrap(true);
        Label_slot_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Row n-1 holds the button in column 0 and its description in column 1, the column that
        // stretches.
        grid->addWidget(Option_[i], n - 1, 0);
        grid->addWidget(Label_slot_[i], n - 1, 1);
    }
    grid->setColumnStretch(1, 1);
    Label_attempt_ = new QLabel(this);
    Label_attempt_->setObjectName(QStringLiteral("Label_attempt"));
    Label_attempt_->setWordWrap(true);
    Label_attempt_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Command_ok_ = new QPushButton(this);
    Command_ok_->setObjectName(QStringLiteral("Command_ok"));
    Command1_ = new QPushButton(this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    connect(Command_ok_, &QPushButton::clicked, this, &Form_setup::Command_ok_Click);
    connect(Command1_, &QPushButton::clicked, this, &Form_setup::Command1_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command_ok_);
    buttons->addWidget(Command1_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1_, 1);
    layout->addWidget(Label_attempt_);
    layout->addLayout(buttons);
}

void Form_setup::Form_Load() {
    const Language language = state_.language;
    setWindowTitle(qs(texts::kSetupCaption, language));
    Frame1_->setTitle(qs(texts::kSetupFrame, language));
    Command_ok_->setText(qs(texts::kSetupOk, language));
    Command1_->setText(qs(texts::kSetupCancel, language));
    for (int n = 1; n <= link::kPortSlots; ++n) {
        Label_slot_[static_cast<std::size_t>(n - 1)]->setText(
            link::PortSlots::describe(slots_.info(n), language));
    }
    showAttempt();

    const QRect client = ui::mainClientArea(&main_);
    // Width is the client width over 1.9 and height half the client height: a 1900 by 1000 client
    // area gives 1000 by 500.
    const QSize size(static_cast<int>(client.width() / 1.9), client.height() / 2);
    QRect place = ui::centredInMain(&main_, size, /*global=*/true);
    // Moves the centred rectangle up by the twip distance converted to pixels.
    place.translate(0, -ui::twipsToPixels(kAboveCentreTwips));
    setGeometry(place);
    show();

    for (int n = 1; n <= link::kPortSlots; ++n) {
        // The buttons share a parent, so Qt keeps at most one checked; a port number outside 1 to
        // `kPortSlots` leaves none checked.
        Option_[static_cast<std::size_t>(n - 1)]->setChecked(n == state_.portNumber);
    }
}

void Form_setup::Command_ok_Click() {
    // With no button checked, `portNumber` keeps its earlier value.
    for (int n = 1; n <= link::kPortSlots; ++n) {
        if (Option_[static_cast<std::size_t>(n - 1)]->isChecked()) state_.portNumber = n;
    }
    // The status values are emptied before the try, so none are left from the earlier port.
    main_.clearValuePanels();
    // On failure the settings keep their old slot and the attempt line shows why the port failed.
    if (!main_.tryPort()) {
        showAttempt();
        return;
    }
    // A port that opened is the one the next run starts on.
    state_.settings.portSlot = state_.portNumber;
    // The poll starts only once the port has opened.
    main_.startIdentityPoll();
    close();
}

void Form_setup::showAttempt() {
    // Empty when no attempt has been made yet.
    Label_attempt_->setText(qs(describeAttempt(main_.lastAttempt(), state_.language)));
}

void Form_setup::Command1_Click() {
    close();
}

}  // namespace tarvo::shell
