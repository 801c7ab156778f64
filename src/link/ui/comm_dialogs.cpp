#include "link/ui/comm_dialogs.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_text.h"
#include "ui/window_geometry.h"

namespace tarvo::link::ui {

using tarvo::ui::qs;

namespace {

// What tells the read and the write dialog apart on screen.
struct TransferCaptions {
    const char* objectName;
    Bilingual title;
    const char* actionName;  // the button that starts the exchange
    Bilingual action;
};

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

struct TransferControls {
    QPushButton* action;
    QPushButton* cancel;
    QPushButton* help;
    QProgressBar* progress;
    QLabel* label;
};

QPushButton* button(QDialog& dialog, const char* name, const Bilingual& caption,
                    Language language) {
    auto* b = new QPushButton(qs(caption, language), &dialog);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Width a 2.5th and height a quarter of the main window; centred across it, the top at
// (main height - own height) / 1.45 below the main window's top.
QRect transferGeometry(const QWidget* mainWindow) {
    const QSize size = tarvo::ui::sizeFromMain(mainWindow, 2.5, 4);
    const QRect main = mainWindow != nullptr
                           ? QRect(mainWindow->mapToGlobal(QPoint(0, 0)), mainWindow->size())
                           : QRect(0, 0, 1024, 768);
    const int left = main.left() + (main.width() - size.width()) / 2;
    const int top = main.top() + static_cast<int>((main.height() - size.height()) / 1.45);
    return {QPoint(left, top), size};
}

// Names, captions (in the language of the moment), layout and place of a transfer dialog.
TransferControls buildTransferDialog(QDialog& dialog, const TransferCaptions& captions,
                                     Language language, const QWidget* mainWindow) {
    dialog.setObjectName(captions.objectName);
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setModal(false);
    dialog.setWindowTitle(qs(captions.title, language));

    TransferControls c{};
    c.label = new QLabel(&dialog);
    c.label->setObjectName("Label_tr_count");
    c.progress = new QProgressBar(&dialog);
    c.progress->setObjectName("ProgressBar1");
    c.progress->setRange(0, 100);
    c.action = button(dialog, captions.actionName, captions.action, language);
    c.cancel = button(dialog, "Command_Cancel", kCancel, language);
    c.help = button(dialog, "Command_Help", kHelp, language);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(c.label);
    layout->addWidget(c.progress);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(c.action);
    buttons->addWidget(c.cancel);
    buttons->addWidget(c.help);
    layout->addLayout(buttons);

    dialog.setGeometry(transferGeometry(mainWindow));
    return c;
}

void renderView(const TransferView& view, QProgressBar* progress, QLabel* label) {
    progress->setValue(view.percent);
    progress->setVisible(view.progressVisible);
    label->setText(qs(view.label));
}

// Cancel, the close box and Escape: refused with a message while the exchange runs.
void closeUnlessBusy(WholeRadioTransfer& transfer, QCloseEvent* event) {
    if (transfer.requestCancel()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace

Form_Comm_Read::Form_Comm_Read(AppState& state, LinkServices& services, QWidget* mainWindow)
    : QDialog(mainWindow), state_(state), read_(state, services) {
    const TransferControls c =
        buildTransferDialog(*this, kReadCaptions, state.language, mainWindow);
    Command_read_ = c.action;
    Command_Cancel_ = c.cancel;
    Command_Help_ = c.help;
    ProgressBar1_ = c.progress;
    Label_tr_count_ = c.label;
    connect(Command_read_, &QPushButton::clicked, this, &Form_Comm_Read::Command_read_Click);
    connect(Command_Cancel_, &QPushButton::clicked, this, &Form_Comm_Read::Command_Cancel_Click);
    connect(Command_Help_, &QPushButton::clicked, this, &Form_Comm_Read::Command_Help_Click);
    read_.changed = [this] { render(); };
    render();
}

void Form_Comm_Read::Command_read_Click() {
    read_.read();
}
void Form_Comm_Read::Command_Cancel_Click() {
    close();
}
void Form_Comm_Read::Command_Help_Click() {}
void Form_Comm_Read::closeEvent(QCloseEvent* event) {
    closeUnlessBusy(read_, event);
}
void Form_Comm_Read::reject() {
    close();
}
void Form_Comm_Read::render() {
    renderView(read_.view(), ProgressBar1_, Label_tr_count_);
}

Form_Comm_Write::Form_Comm_Write(AppState& state, LinkServices& services, QWidget* mainWindow)
    : QDialog(mainWindow), state_(state), write_(state, services) {
    const TransferControls c =
        buildTransferDialog(*this, kWriteCaptions, state.language, mainWindow);
    Command_write_ = c.action;
    Command_Cancel_ = c.cancel;
    Command_Help_ = c.help;
    ProgressBar1_ = c.progress;
    Label_tr_count_ = c.label;
    connect(Command_write_, &QPushButton::clicked, this, &Form_Comm_Write::Command_write_Click);
    connect(Command_Cancel_, &QPushButton::clicked, this, &Form_Comm_Write::Command_Cancel_Click);
    connect(Command_Help_, &QPushButton::clicked, this, &Form_Comm_Write::Command_Help_Click);
    write_.changed = [this] { render(); };
    render();
}

void Form_Comm_Write::Command_write_Click() {
    write_.write();
}
void Form_Comm_Write::Command_Cancel_Click() {
    close();
}
void Form_Comm_Write::Command_Help_Click() {}
void Form_Comm_Write::closeEvent(QCloseEvent* event) {
    closeUnlessBusy(write_, event);
}
void Form_Comm_Write::reject() {
    close();
}
void Form_Comm_Write::render() {
    renderView(write_.view(), ProgressBar1_, Label_tr_count_);
}

}  // namespace tarvo::link::ui
