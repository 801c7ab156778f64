#include "editors/channels/channel_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "core/app_state.h"
#include "editors/channels/channel_defaults.h"
#include "files/ui/file_dialog.h"
#include "link/link_texts.h"
#include "ui/grid_format.h"
#include "ui/qt_text.h"
#include "ui/window_geometry.h"

namespace tarvo::channels {

using ui::qs;

namespace {

constexpr Bilingual kCaption{"信道参数编辑", "Channel Information"};
constexpr Bilingual kGridFormat{
    "^信道号|^ 工作频段 |^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT "
    "编码|^发射功率|^信道带宽|"
    "^PTT-ID|^繁忙锁定|^扫描添加|^信令码|^可选信令|^静音方式|^扰频|信 道 名 称",
    "^Channel|^  Band  |^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^TX Power|"
    "^ W/N |^PTT-ID|^BusyLock|^Scan_Add|^SigCode|^Opisug|^Spmute|^SCR|^CH-Name"};

constexpr BilingualMessage kClearRefused{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"正在进行读写操作,请勿进行清除操作 ！,", "Read-write operating，don't clear operate .,"}};

constexpr int kEnter = 13;
// Room below the grid for the buttons, the progress bar and the status text.
constexpr int kBottomArea = 84;

// The ASCII code of a typed key as the editors' key handlers take it: Enter is 13; a key
// without a single-byte character gives 0.
int keyAscii(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return kEnter;
    const QString text = key->text();
    if (text.size() != 1 || text[0].unicode() > 0xFF) return 0;
    return text[0].unicode();
}

// Paints a cell's text straight onto the grid. The cells hold short single-line texts, and the
// standard item painting (a text layout per cell) is most of the cost of showing a grid whose
// every visible cell changed.
class PlainCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        if (selected) painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(selected ? option.palette.highlightedText().color()
                                 : option.palette.text().color());
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        const int flags = alignment.isValid() ? alignment.toInt()
                                              : static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
        painter->drawText(option.rect.adjusted(3, 0, -3, 0), flags,
                          index.data(Qt::DisplayRole).toString());
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            painter->setPen(QPen(option.palette.text().color(), 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }
};

}  // namespace

ChannelEditorWindow::ChannelEditorWindow(const EditorContext& context)
    : state_(context.state),
      fileDialogs_(context.fileDialogs),
      mainWindow_(context.mainWindow),
      editing_(context.state),
      exchange_(context.state, context.link) {
    setObjectName("frm_chann");
    buildControls();

    exchange_.changed = [this] { renderTransfer(); };
    exchange_.loaded = [this](const RadioNames& names) {
        refreshGrid();
        editing_.showRadioNames(names);
        syncView();
        // The next refresh spells the names with the grid's own rule again.
        refreshDue_ = true;
    };
    renderTransfer();
    refreshGrid();
    MSF_Chann_->resizeColumnsToContents();
}

ChannelEditorWindow::~ChannelEditorWindow() {
    // The controls outlive the editing state by a moment (QWidget deletes them): nothing they
    // signal while they go may reach it.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

void ChannelEditorWindow::buildControls() {
    const Language lang = state_.language;
    setWindowTitle(qs(kCaption, lang));

    MSF_Chann_ = new QTableWidget(kRows, kColumns, this);
    MSF_Chann_->setObjectName("MSF_Chann");
    ui::applyGridFormat(MSF_Chann_, qs(kGridFormat, lang));
    MSF_Chann_->verticalHeader()->setVisible(false);
    MSF_Chann_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSF_Chann_->setSelectionMode(QAbstractItemView::SingleSelection);
    MSF_Chann_->setSelectionBehavior(QAbstractItemView::SelectItems);
    MSF_Chann_->setWordWrap(false);
    MSF_Chann_->setItemDelegate(new PlainCellDelegate(MSF_Chann_));
    connect(MSF_Chann_, &QTableWidget::currentCellChanged, this,
            [this](int, int, int previousRow, int previousColumn) {
                if (previousRow >= 0 && previousColumn >= 0) {
                    MSF_Chann_LeaveCell(previousRow, previousColumn);
                }
            });
    connect(MSF_Chann_, &QTableWidget::cellClicked, this, &ChannelEditorWindow::MSF_Chann_Click);
    for (QScrollBar* bar : {MSF_Chann_->verticalScrollBar(), MSF_Chann_->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!syncing_) MSF_Chann_Scroll();
        });
    }

    Text_Edit_ = new QLineEdit(this);
    Text_Edit_->setObjectName("Text_Edit");
    Text_Edit_->hide();
    Text_Edit_->installEventFilter(this);
    connect(Text_Edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!syncing_) editing_.setTextBoxText(ui::str(text));
    });

    Combo_edit_ = new QComboBox(this);
    Combo_edit_->setObjectName("Combo_edit");
    Combo_edit_->setMaxVisibleItems(12);
    Combo_edit_->hide();
    Combo_edit_->installEventFilter(this);
    connect(Combo_edit_, &QComboBox::activated, this, &ChannelEditorWindow::Combo_edit_Click);
    connect(Combo_edit_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!syncing_) Combo_edit_Change(text);
    });

    struct ButtonSpec {
        QPushButton** button;
        const char* name;
        Bilingual caption;
        void (ChannelEditorWindow::*slot)();
    };
    const ButtonSpec buttons[] = {
        {&Command_read_,
         "Command_read",
         {"读 取", "Read"},
         &ChannelEditorWindow::Command_read_Click},
        {&Command_write_,
         "Command_write",
         {"写 入", "Write"},
         &ChannelEditorWindow::Command_write_Click},
        {&Command_Clear_,
         "Command_Clear",
         {"清 除", "Clear"},
         &ChannelEditorWindow::Command_Clear_Click},
        {&Command_def_,
         "Command_def",
         {"出厂值", "Default"},
         &ChannelEditorWindow::Command_def_Click},
        {&Command_save_,
         "Command_save",
         {"保 存", "Save"},
         &ChannelEditorWindow::Command_save_Click},
        {&Command_open_,
         "Command_open",
         {"打 开", "Open"},
         &ChannelEditorWindow::Command_open_Click},
        {&Command_close_,
         "Command_close",
         {"关 闭", "Close"},
         &ChannelEditorWindow::Command_close_Click},
    };
    for (const ButtonSpec& b : buttons) {
        *b.button = new QPushButton(qs(b.caption, lang), this);
        (*b.button)->setObjectName(b.name);
        (*b.button)->setAutoDefault(false);
        connect(*b.button, &QPushButton::clicked, this, b.slot);
    }

    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setObjectName("ProgressBar1");
    ProgressBar1_->setRange(0, 100);
    Label_tr_count_ = new QLabel(this);
    Label_tr_count_->setObjectName("Label_tr_count");
}

// Width and height from the main window's (/ 1.06, / 1.26), centred in its client area.
void ChannelEditorWindow::placeWindow() {
    if (placed_ || mainWindow_ == nullptr) return;
    placed_ = true;
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame == nullptr) frame = this;
    const QSize size = ui::sizeFromMain(mainWindow_, 1.06, 1.26);
    frame->setGeometry(ui::centredInMain(mainWindow_, size, frame->isWindow()));
}

void ChannelEditorWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // The grid takes the inner width / 1.02, centred.
    const int gridWidth = static_cast<int>(w / 1.02);
    MSF_Chann_->setGeometry((w - gridWidth) / 2, 6, gridWidth, std::max(60, h - kBottomArea - 6));
    QPushButton* const row[] = {Command_read_, Command_write_, Command_Clear_, Command_def_,
                                Command_save_, Command_open_,  Command_close_};
    const int gap = 8;
    const int buttonWidth = std::min(96, (gridWidth - 6 * gap) / 7);
    int x = (w - (7 * buttonWidth + 6 * gap)) / 2;
    const int y = h - kBottomArea + 8;
    for (QPushButton* b : row) {
        b->setGeometry(x, y, buttonWidth, 28);
        x += buttonWidth + gap;
    }
    ProgressBar1_->setGeometry((w - gridWidth) / 2, h - 40, gridWidth / 2, 20);
    Label_tr_count_->setGeometry((w - gridWidth) / 2 + gridWidth / 2 + gap, h - 40,
                                 gridWidth / 2 - gap, 20);
    syncView();
}

// --- refresh --------------------------------------------------------------------------------

void ChannelEditorWindow::refreshGrid() {
    editing_.refresh();
    refreshDue_ = false;
    syncView();
}

ChannelEditorWindow::Region ChannelEditorWindow::channelRegion() const {
    Region region;
    for (int c = 0; c < kRows; ++c) {
        region[static_cast<std::size_t>(c)] = state_.image.block(channelBlock(c));
        region[static_cast<std::size_t>(kRows + c)] = state_.image.block(nameBlock(c));
    }
    return region;
}

void ChannelEditorWindow::refreshIfImageChanged() {
    // What the grid shows is decoded from these blocks alone, so an unchanged region needs no
    // refresh; skipping it keeps an open editor open when a message box gives the activation
    // back to the main window.
    if (refreshDue_ || channelRegion() != shown_) refreshGrid();
}

bool ChannelEditorWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) refreshIfImageChanged();
    return QWidget::event(event);
}

void ChannelEditorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placeWindow();
        // Activation of the MDI child.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            connect(frame, &QMdiSubWindow::aboutToActivate, this,
                    &ChannelEditorWindow::refreshIfImageChanged);
        }
    }
    refreshIfImageChanged();
}

void ChannelEditorWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    refreshIfImageChanged();
}

// --- view -----------------------------------------------------------------------------------

QRect ChannelEditorWindow::cellRect(int row, int column) const {
    const QRect r = MSF_Chann_->visualRect(MSF_Chann_->model()->index(row, column));
    return {MSF_Chann_->viewport()->mapTo(this, r.topLeft()), r.size()};
}

void ChannelEditorWindow::syncView() {
    syncing_ = true;
    for (int r : editing_.takeChangedRows()) {
        const RowCells& cells = editing_.row(r);
        for (int c = 0; c < kColumns; ++c) {
            ui::setCell(MSF_Chann_, r, c, qs(cells[static_cast<std::size_t>(c)]));
        }
    }
    const int row = editing_.currentRow();
    const int column = editing_.currentColumn();
    if (editing_.takeCursorMove()) {
        const QSignalBlocker block(MSF_Chann_);
        MSF_Chann_->setCurrentCell(row, column);
        MSF_Chann_->scrollTo(MSF_Chann_->model()->index(row, column));
    }
    const ChannelEditing::Focus focus = editing_.takeFocusRequest();
    syncTextBox(focus == ChannelEditing::Focus::TextBox);
    syncList(focus == ChannelEditing::Focus::List);
    shown_ = channelRegion();
    syncing_ = false;
}

void ChannelEditorWindow::syncTextBox(bool focus) {
    const QString text = qs(editing_.textBoxText());
    if (Text_Edit_->text() != text) Text_Edit_->setText(text);
    if (!editing_.textBoxVisible()) {
        Text_Edit_->hide();
        return;
    }
    Text_Edit_->setGeometry(cellRect(editing_.currentRow(), editing_.currentColumn()));
    Text_Edit_->show();
    Text_Edit_->raise();
    if (focus) {
        Text_Edit_->setFocus();
        Text_Edit_->selectAll();
    }
}

void ChannelEditorWindow::syncList(bool focus) {
    if (!editing_.listVisible()) {
        Combo_edit_->hide();
        return;
    }
    if (comboColumn_ != editing_.listColumn()) {
        comboColumn_ = editing_.listColumn();
        Combo_edit_->clear();
        Combo_edit_->setEditable(editing_.listTakesTyping());
        if (Combo_edit_->isEditable()) {
            Combo_edit_->setInsertPolicy(QComboBox::NoInsert);
            Combo_edit_->setCompleter(nullptr);
        }
        QStringList items;
        for (const std::string& item : editing_.listItems())
            items << qs(item);
        Combo_edit_->addItems(items);
    }
    const QString text = qs(editing_.listText());
    if (Combo_edit_->isEditable()) {
        if (Combo_edit_->currentText() != text) Combo_edit_->setEditText(text);
    } else {
        Combo_edit_->setCurrentIndex(Combo_edit_->findText(text.trimmed()));
    }
    const QRect cell = cellRect(editing_.currentRow(), editing_.currentColumn());
    Combo_edit_->setGeometry(cell.x(), cell.y(), cell.width(), Combo_edit_->sizeHint().height());
    Combo_edit_->show();
    Combo_edit_->raise();
    if (focus) Combo_edit_->setFocus();
}

void ChannelEditorWindow::renderTransfer() {
    const link::TransferView& v = exchange_.view();
    ProgressBar1_->setValue(v.percent);
    ProgressBar1_->setVisible(v.progressVisible);
    Label_tr_count_->setText(qs(v.label));
}

// --- grid and editor events -----------------------------------------------------------------

void ChannelEditorWindow::MSF_Chann_Click(int row, int column) {
    editing_.openEditor(row, column);
    syncView();
}

void ChannelEditorWindow::MSF_Chann_LeaveCell(int row, int column) {
    editing_.leaveCell(row, column);
    syncView();
}

void ChannelEditorWindow::MSF_Chann_Scroll() {
    editing_.scroll();
    Text_Edit_->hide();
}

void ChannelEditorWindow::Text_Edit_KeyPress(int keyAscii) {
    if (keyAscii != kEnter) return;
    editing_.setTextBoxText(ui::str(Text_Edit_->text()));
    editing_.textBoxEnter();
    syncView();
}

void ChannelEditorWindow::Combo_edit_Click(int index) {
    editing_.pickListItem(index);
    syncView();
}

int ChannelEditorWindow::Combo_edit_KeyPress(int keyAscii) {
    const int taken = editing_.listKey(keyAscii);
    syncView();
    return taken;
}

void ChannelEditorWindow::Combo_edit_Change(const QString& text) {
    editing_.listTextChanged(ui::str(text));
    if (qs(editing_.listText()) != text) syncView();
}

void ChannelEditorWindow::Combo_edit_GotFocus() {
    editing_.listGotFocus();
}

// Keys into the list: the rules decide; a list that takes no typing takes no character.
bool ChannelEditorWindow::listKeyFilter(QKeyEvent* key) {
    const int ascii = keyAscii(key);
    if (ascii == 0) return false;  // arrows and other keys without a character
    const int taken = Combo_edit_KeyPress(ascii);
    if (ascii == kEnter || taken == 0 || !Combo_edit_->isEditable() || !Combo_edit_->isVisible()) {
        return true;
    }
    if (taken != ascii) {
        Combo_edit_->lineEdit()->insert(QString(QChar(taken)));
        return true;
    }
    return false;
}

bool ChannelEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text_Edit_ && event->type() == QEvent::KeyPress) {
        const int ascii = keyAscii(static_cast<QKeyEvent*>(event));
        if (ascii == kEnter) {
            Text_Edit_KeyPress(ascii);
            return true;
        }
    } else if (watched == Combo_edit_) {
        if (event->type() == QEvent::KeyPress) return listKeyFilter(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn) Combo_edit_GotFocus();
    }
    return QWidget::eventFilter(watched, event);
}

// --- buttons --------------------------------------------------------------------------------

void ChannelEditorWindow::Command_read_Click() {
    exchange_.read();
}

void ChannelEditorWindow::Command_write_Click() {
    exchange_.write();
}

void ChannelEditorWindow::Command_Clear_Click() {
    if (exchange_.busy()) {
        state_.show(kClearRefused);
        return;
    }
    exchange_.resetView();
    editing_.clearAll();
    syncView();
}

void ChannelEditorWindow::Command_def_Click() {
    loadFactoryChannels(state_.image);
    refreshGrid();
}

void ChannelEditorWindow::Command_save_Click() {
    if (exchange_.busy()) {
        state_.show(link::texts::kBusyMessage);
        return;
    }
    fileDialogs_.show(files::FileDialogKind::SaveImage, false);
}

void ChannelEditorWindow::Command_open_Click() {
    if (exchange_.busy()) {
        state_.show(link::texts::kBusyMessage);
        return;
    }
    fileDialogs_.show(files::FileDialogKind::OpenImage, false);
}

void ChannelEditorWindow::Command_close_Click() {
    // Refused with the message while an exchange runs; otherwise the port is closed.
    if (!exchange_.requestCancel()) return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->close();
    } else {
        close();
    }
    fileDialogs_.close(files::FileDialogKind::OpenImage);
    fileDialogs_.close(files::FileDialogKind::SaveImage);
}

void ChannelEditorWindow::closeEvent(QCloseEvent* event) {
    if (exchange_.busy()) {
        state_.show({PromptIcon::Warning, titles::kPromptLower, link::texts::kCloseRefusedFrame});
        event->ignore();
        return;
    }
    exchange_.engine().cancel();
    event->accept();
}

}  // namespace tarvo::channels
