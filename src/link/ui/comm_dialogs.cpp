/*
 * Builds the two whole-radio transfer dialogs over a Transfer: a note line, the progress view and
 * a row of three buttons, placed relative to the main window. The dialog redraws through the
 * transfer's changed callback. Cancel, the close box and Escape all lead to close(), whose close
 * event asks the transfer whether the window may go. The read and write subclasses create their
 * own transfer and wire only the action button to its read or write.
 */
#include "link/ui/comm_dialogs.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_text.h"
#include "ui/transfer_progress.h"
#include "ui/window_geometry.h"

namespace tarvo::link::ui {

using tarvo::ui::qs;

namespace {

// Object names and captions for each language; the action name becomes the starting button's
// object name.
constexpr TransferCaptions kReadCaptions{"Form_Comm_Read",
                                         {"从对讲机读取数据", "Read Data From Radio"},
                                         "Command_read",
                                         {"读取", "Read"}};
constexpr TransferCaptions kWriteCaptions{"Form_Comm_Write",
                                          {"写数据到对讲机", "Write Data to Radio"},
                                          "Command_write",
                                          {"写入", "Write"}};
constexpr Bilingual kCancel{"取消", "Cancel"};
constexpr Bilingual kHelp{"帮助", "Help"};

QPushButton* button(QDialog& dialog, const char* name, const Bilingual& caption,
                    Language language) {
    auto* b = new QPushButton(qs(caption, language), &dialog);
    b->setObjectName(name);
    // With autoDefault on, a focused button in a QDialog becomes the default and Enter presses it;
    // here Enter must not start an exchange.
    b->setAutoDefault(false);
    return b;
}

// Width a 2.5th and height a quarter of the main window; centred across it, the top at
// (main height - own height) / 1.45 below the main window's top.
QRect transferGeometry(const QWidget* mainWindow) {
    const QSize size = tarvo::ui::sizeFromMain(mainWindow, 2.5, 4);
    // Without a main window the dialog is placed against a 1024x768 area at the origin. Example:
    // main at (100,50) sized 1000x800 with a 400x200 dialog gives left 400 and top 50 + 600 / 1.45
    // = 463.
    const QRect main = mainWindow != nullptr
                           ? QRect(mainWindow->mapToGlobal(QPoint(0, 0)), mainWindow->size())
                           : QRect(0, 0, 1024, 768);
    const int left = main.left() + (main.width() - size.width()) / 2;
    const int top = main.top() + static_cast<int>((main.height() - size.height()) / 1.45);
    return {QPoint(left, top), size};
}

}  // namespace

TransferDialog::TransferDialog(std::unique_ptr<Transfer> transfer, const TransferCaptions& captions,
                               Language language, QWidget* mainWindow)
    : QDialog(mainWindow), transfer_(std::move(transfer)) {
    setObjectName(captions.objectName);
    // An accepted close deletes the dialog, and with it the transfer it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(qs(captions.title, language));

    progress_ =
        new tarvo::ui::TransferProgress(this, tarvo::ui::TransferProgress::Arrangement::Stacked);
    action_ = button(*this, captions.actionName, captions.action, language);
    Command_Cancel_ = button(*this, "Command_Cancel", kCancel, language);
    Command_Help_ = button(*this, "Command_Help", kHelp, language);

    Label_note_ = new QLabel(this);
    Label_note_->setObjectName(QStringLiteral("Label_note"));
    Label_note_->setWordWrap(true);
    Label_note_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_note_);
    layout->addWidget(progress_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(action_);
    buttons->addWidget(Command_Cancel_);
    buttons->addWidget(Command_Help_);
    layout->addLayout(buttons);
    setGeometry(transferGeometry(mainWindow));

    connect(Command_Cancel_, &QPushButton::clicked, this, &TransferDialog::Command_Cancel_Click);
    connect(Command_Help_, &QPushButton::clicked, this, &TransferDialog::Command_Help_Click);
    // The view is drawn once now and again on every change the transfer reports.
    transfer_->changed = [this] { render(); };
    render();
}

TransferDialog::~TransferDialog() {
    // Cleared so that nothing the transfer does while it is destroyed with the dialog calls render
    // on a dialog already being torn down.
    transfer_->changed = {};
}

void TransferDialog::setNote(const QString& note) {
    Label_note_->setText(note);
    Label_note_->setVisible(!note.isEmpty());
}

void TransferDialog::Command_Cancel_Click() {
    // Goes through close() so Cancel meets the same refusal as the close box.
    close();
}

void TransferDialog::Command_Help_Click() {}

void TransferDialog::closeEvent(QCloseEvent* event) {
    // requestCancel shows the close-refused message and keeps the dialog open while the engine
    // runs; otherwise it stops the exchange and lets the close proceed.
    if (transfer_->requestCancel()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TransferDialog::reject() {
    close();
}

void TransferDialog::render() {
    const TransferView& view = transfer_->view();
    // Copies the transfer's current view into the progress widget.
    progress_->render(view.progressVisible, view.percent, view.label);
}

Form_Comm_Read::Form_Comm_Read(AppState& state, LinkServices& services, QWidget* mainWindow)
    : TransferDialog(std::make_unique<WholeRadioRead>(state, services), kReadCaptions,
                     state.language, mainWindow) {
    connect(action_, &QPushButton::clicked, this, &Form_Comm_Read::Command_read_Click);
}

void Form_Comm_Read::Command_read_Click() {
    transfer().read();
}

Form_Comm_Write::Form_Comm_Write(AppState& state, LinkServices& services, QWidget* mainWindow)
    : TransferDialog(std::make_unique<WholeRadioWrite>(state, services), kWriteCaptions,
                     state.language, mainWindow) {
    connect(action_, &QPushButton::clicked, this, &Form_Comm_Write::Command_write_Click);
}

void Form_Comm_Write::Command_write_Click() {
    transfer().write();
}

}  // namespace tarvo::link::ui
