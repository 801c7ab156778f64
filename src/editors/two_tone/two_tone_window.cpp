#include "editors/two_tone/two_tone_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>
#include <memory>

#include "core/address_map.h"
#include "editors/kit/editor_buttons.h"
#include "editors/two_tone/two_tone_defaults.h"
#include "editors/two_tone/two_tone_plan.h"
#include "editors/two_tone/two_tone_texts.h"
#include "ui/keys.h"
#include "ui/qt_text.h"

namespace tarvo::signalling::twotone {

namespace {

// Width and height from the main window's (/ 1.2, / 1.25), centred in it.
constexpr editors::FrameSetup kFrame{"frm_2tone", texts::kCaption, 1.2, 1.25};

constexpr const char* kDurationNames[] = {"Combo_enc_ys1", "Combo_enc_ys2", "Combo_enc_ys3"};
constexpr const char* kDurationLabelNames[] = {"Label_1st", "Label_2nd", "Label_gap"};
constexpr const Bilingual* kDurationLabels[] = {&texts::kLabel1st, &texts::kLabel2nd,
                                                &texts::kLabelGap};
constexpr const char* kToneBoxNames[] = {"Text_A", "Text_B", "Text_C", "Text_D"};
constexpr const char* kToneLabelNames[] = {"Label_A_tone", "Label_B_Tone", "Label_C_Tone",
                                           "Label_D_Tone"};

constexpr int kMargin = 8;
constexpr int kTitleRoom = 24;  // below a frame's caption
constexpr int kRowHeight = 24;
constexpr int kToneFrameHeight = 64;

template <std::size_t N>
QComboBox* makeList(QWidget* parent, const char* name, const std::array<std::string, N>& items) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    QStringList texts;
    for (const std::string& item : items)
        texts << ui::qs(item);
    list->addItems(texts);
    return list;
}

QLabel* makeLabel(QWidget* parent, const char* name, const Bilingual& text, Language language) {
    auto* label = new QLabel(ui::qs(text, language), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

}  // namespace

TwoToneWindow::TwoToneWindow(const EditorContext& context)
    : EditorFrame(
          context, kFrame,
          std::make_unique<link::RegionExchange>(context.state, context.link, kTwoTonePlan)),
      exchange_(static_cast<link::RegionExchange&>(transfer())),
      editing_(context.state) {
    const Language language = state_.language;
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    tabs_->addTab(ui::qs(texts::kTabEncode, language));
    tabs_->addTab(ui::qs(texts::kTabDecode, language));
    buildEncodeFrame();
    buildDecodeFrame();
    decodeFrame_->hide();
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { TabStrip1_Click(index); });

    addButtons({
        {"Command_read", editors::buttons::kRead, [this] { Command_read_Click(); }},
        {"Command_write", editors::buttons::kWrite, [this] { Command_write_Click(); }},
        {"Command_def", editors::buttons::kDefault, [this] { Command_def_Click(); }, editors::WhileBusy::Refused, false,
         true},
        {"Command_save", editors::buttons::kSave, [this] { Command_save_Click(); }, editors::WhileBusy::Refused},
        {"Command_open", editors::buttons::kOpen, [this] { Command_open_Click(); }, editors::WhileBusy::Refused},
        {"Command_close", editors::buttons::kClose, [this] { Command_close_Click(); }},
    });
    watchBlocks(map::kTwoToneFirstBlock, map::kTwoToneLastBlock);
    exchange_.loaded = [this] { refresh(); };
    refresh();
}

TwoToneWindow::~TwoToneWindow() {
    // The boxes lose the focus as they go; the rules are gone by then.
    for (QLineEdit* box : toneBoxes_)
        box->removeEventFilter(this);
}

void TwoToneWindow::buildEncodeFrame() {
    const Language language = state_.language;
    encodeFrame_ = makeFrame(this, "Frame_encode", ui::qs(texts::kFrameEncode, language));
    encodeGrid_ = new editors::FloatingGrid(
        encodeFrame_, editing_.encodeGrid(), {"MSF_Encode", "Text_Encode", nullptr},
        ui::qs(texts::kEncodeFormat, language),
        {.click = [this](int r, int c) { MSF_Encode_Click(r, c); },
         .leaveCell = [this](int r, int c) { MSF_Encode_LeaveCell(r, c); },
         .scroll = [this] { MSF_Encode_Scroll(); },
         .textKeyPress = [this](int key) { return Text_Encode_KeyPress(key); },
         .textChange = [this](const std::string& t) { Text_Encode_Change(t); }});
    encodeGrid_->synced = [this] { noteShown(); };
    encodeGrid_->table()->verticalHeader()->setDefaultSectionSize(kRowHeight);
    using Handler = void (TwoToneWindow::*)(int);
    constexpr Handler kHandlers[] = {&TwoToneWindow::Combo_enc_ys1_Click,
                                     &TwoToneWindow::Combo_enc_ys2_Click,
                                     &TwoToneWindow::Combo_enc_ys3_Click};
    for (std::size_t d = 0; d < durations_.size(); ++d) {
        durationLabels_[d] =
            makeLabel(encodeFrame_, kDurationLabelNames[d], *kDurationLabels[d], language);
        durations_[d] = makeList(encodeFrame_, kDurationNames[d], durationItems());
        connect(durations_[d], &QComboBox::activated, this,
                [this, handler = kHandlers[d]](int index) { (this->*handler)(index); });
    }
}

void TwoToneWindow::buildDecodeFrame() {
    const Language language = state_.language;
    decodeFrame_ = makeFrame(this, "Frame_decode", ui::qs(texts::kFrameDecode, language));
    decodeGrid_ = new editors::FloatingGrid(
        decodeFrame_, editing_.decodeGrid(), {"MSF_Decode", nullptr, "Combo_Decode"},
        ui::qs(texts::kDecodeFormat, language),
        {.click = [this](int r, int c) { MSF_Decode_Click(r, c); },
         .doubleClick = [this](int r, int c) { MSF_Decode_DblClick(r, c); },
         .leaveCell = [this](int r, int c) { MSF_Decode_LeaveCell(r, c); },
         .scroll = [this] { MSF_Decode_Scroll(); },
         .listClick = [this](int index) { Combo_Decode_Click(index); }});
    decodeGrid_->synced = [this] { noteShown(); };
    decodeGrid_->table()->verticalHeader()->setDefaultSectionSize(kRowHeight);

    toneFrame_ = makeFrame(decodeFrame_, "Frame_Dec_xx", {});
    for (std::size_t s = 0; s < toneBoxes_.size(); ++s) {
        toneLabels_[s] = makeLabel(toneFrame_, kToneLabelNames[s], texts::kToneLabels[s], language);
        auto* box = new QLineEdit(toneFrame_);
        box->setObjectName(QString::fromLatin1(kToneBoxNames[s]));
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this, s](const QString& text) {
            editing_.toneTyped(static_cast<int>(s), ui::str(text));
        });
        toneBoxes_[s] = box;
    }
    resetLabel_ = makeLabel(decodeFrame_, "Label_Reset", texts::kLabelReset, language);
    resetTime_ = makeList(decodeFrame_, "Combo_Dec_Res_Time", resetTimeItems());
    connect(resetTime_, &QComboBox::activated, this,
            [this](int index) { Combo_Dec_Res_Time_Click(index); });
}

// --- showing --------------------------------------------------------------------------------

void TwoToneWindow::refresh() {
    const FormView view = editing_.load();
    for (std::size_t d = 0; d < durations_.size(); ++d)
        durations_[d]->setCurrentIndex(view.durations[d]);
    resetTime_->setCurrentIndex(view.resetTime);
    showTones(view.toneFrame);
    encodeGrid_->sync();
    decodeGrid_->sync();
    noteShown();
}

void TwoToneWindow::showTones(const ToneView& view) {
    toneFrame_->setTitle(ui::qs(view.caption));
    for (std::size_t s = 0; s < toneBoxes_.size(); ++s)
        toneBoxes_[s]->setText(ui::qs(view.tones[s]));
}

void TwoToneWindow::layoutContent(const QRect& area) {
    const int tabHeight = tabs_->sizeHint().height();
    tabs_->setGeometry(kMargin, area.top() + kMargin, area.width() - 2 * kMargin, tabHeight);
    const QRect frame(kMargin, area.top() + kMargin + tabHeight, area.width() - 2 * kMargin,
                      area.height() - kMargin - tabHeight);
    encodeFrame_->setGeometry(frame);
    decodeFrame_->setGeometry(frame);
    const int fw = frame.width();
    const int fh = frame.height();

    // Encode: the grid on the left (as wide as its columns, at most half the frame), each
    // duration list beside its label on the right.
    QTableWidget* encode = encodeGrid_->table();
    const int gridWidth =
        std::min(fw / 2, encode->horizontalHeader()->length() + 2 * encode->frameWidth() +
                             encode->verticalScrollBar()->sizeHint().width());
    encode->setGeometry(kMargin, kTitleRoom, gridWidth, fh - kTitleRoom - kMargin);
    int labelWidth = 0;
    for (QLabel* label : durationLabels_)
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    const int x = 3 * kMargin + gridWidth;
    for (std::size_t d = 0; d < durations_.size(); ++d) {
        const int y = kTitleRoom + 16 + static_cast<int>(d) * 2 * kRowHeight;
        durationLabels_[d]->setGeometry(x, y, labelWidth, kRowHeight);
        durations_[d]->setGeometry(x + labelWidth + kMargin, y, 90, kRowHeight);
    }

    // Decode: the grid above; the tone frame and the reset time below it.
    const int toneTop = fh - kToneFrameHeight - kMargin;
    decodeGrid_->table()->setGeometry(kMargin, kTitleRoom, fw - 2 * kMargin,
                                      toneTop - kTitleRoom - kMargin);
    const int toneWidth = fw * 3 / 4;
    toneFrame_->setGeometry(kMargin, toneTop, toneWidth, kToneFrameHeight);
    const int slot = (toneWidth - kMargin) / kToneSlots;
    for (std::size_t s = 0; s < toneBoxes_.size(); ++s) {
        const int sx = kMargin + static_cast<int>(s) * slot;
        const int labelW = std::min(toneLabels_[s]->sizeHint().width(), slot / 2);
        toneLabels_[s]->setGeometry(sx, kTitleRoom + 4, labelW, kRowHeight);
        toneBoxes_[s]->setGeometry(sx + labelW + 4, kTitleRoom + 4, slot - labelW - 2 * kMargin,
                                   kRowHeight);
    }
    const int rx = kMargin + toneWidth + 2 * kMargin;
    resetLabel_->setGeometry(rx, toneTop + 8, fw - rx - kMargin, kRowHeight);
    resetTime_->setGeometry(rx, toneTop + 8 + kRowHeight + 4, 90, kRowHeight);
    encodeGrid_->sync();
    decodeGrid_->sync();
}

// --- the tabs -------------------------------------------------------------------------------

void TwoToneWindow::TabStrip1_Click(int index) {
    encodeFrame_->setVisible(index == 0);
    decodeFrame_->setVisible(index == 1);
    showTones(editing_.tabClicked(index));
    encodeGrid_->sync();
}

// --- the encode frame -----------------------------------------------------------------------

void TwoToneWindow::MSF_Encode_Click(int row, int column) {
    editing_.encodeClick(row, column);
}

void TwoToneWindow::MSF_Encode_LeaveCell(int, int) {
    if (editing_.encodeLeaveCell()) refresh();
}

void TwoToneWindow::MSF_Encode_Scroll() {
    editing_.encodeHide();
}

int TwoToneWindow::Text_Encode_KeyPress(int keyAscii) {
    return encodeBoxTakesKey(keyAscii) ? keyAscii : 0;
}

void TwoToneWindow::Text_Encode_Change(const std::string& text) {
    editing_.encodeText(text);
}

void TwoToneWindow::Combo_enc_ys1_Click(int index) {
    pickDuration(state_, 0, index);
    noteShown();
}

void TwoToneWindow::Combo_enc_ys2_Click(int index) {
    pickDuration(state_, 1, index);
    noteShown();
}

void TwoToneWindow::Combo_enc_ys3_Click(int index) {
    pickDuration(state_, 2, index);
    noteShown();
}

// --- the decode frame -----------------------------------------------------------------------

void TwoToneWindow::MSF_Decode_Click(int row, int column) {
    showTones(editing_.decodeClick(row, column));
}

void TwoToneWindow::MSF_Decode_DblClick(int row, int column) {
    showTones(editing_.decodeDoubleClick(row, column));
}

void TwoToneWindow::MSF_Decode_LeaveCell(int, int) {
    editing_.decodeLeaveCell();
}

void TwoToneWindow::MSF_Decode_Scroll() {
    editing_.decodeHide();
}

void TwoToneWindow::Combo_Decode_Click(int index) {
    editing_.decodePick(index);
}

void TwoToneWindow::Combo_Dec_Res_Time_Click(int index) {
    pickResetTime(state_, index);
    noteShown();
}

// --- the tone boxes -------------------------------------------------------------------------

int TwoToneWindow::toneKey(int slot, int keyAscii) const {
    const QString text = toneBoxes_[static_cast<std::size_t>(slot)]->text();
    return toneBoxTakesKey(ui::str(text), keyAscii) ? keyAscii : 0;
}

void TwoToneWindow::toneLeft(int slot) {
    const std::optional<ToneCommit> result = editing_.toneLeft(slot);
    if (!result) return;
    refresh();
    // A refused value leaves the box empty, and the box keeps the focus.
    if (*result == ToneCommit::Refused) toneBoxes_[static_cast<std::size_t>(slot)]->setFocus();
}

int TwoToneWindow::Text_A_KeyPress(int keyAscii) {
    return toneKey(0, keyAscii);
}
int TwoToneWindow::Text_B_KeyPress(int keyAscii) {
    return toneKey(1, keyAscii);
}
int TwoToneWindow::Text_C_KeyPress(int keyAscii) {
    return toneKey(2, keyAscii);
}
int TwoToneWindow::Text_D_KeyPress(int keyAscii) {
    return toneKey(3, keyAscii);
}
void TwoToneWindow::Text_A_LostFocus() {
    toneLeft(0);
}
void TwoToneWindow::Text_B_LostFocus() {
    toneLeft(1);
}
void TwoToneWindow::Text_C_LostFocus() {
    toneLeft(2);
}
void TwoToneWindow::Text_D_LostFocus() {
    toneLeft(3);
}

bool TwoToneWindow::eventFilter(QObject* watched, QEvent* event) {
    // Box s is Text_A .. Text_D; each goes to its own handlers. (A switch, not a table of
    // member pointers: the sanitizer's bounds check misreads an index into such a table.)
    const auto keyPress = [this](std::size_t s, int ascii) {
        switch (s) {
            case 0:
                return Text_A_KeyPress(ascii);
            case 1:
                return Text_B_KeyPress(ascii);
            case 2:
                return Text_C_KeyPress(ascii);
            default:
                return Text_D_KeyPress(ascii);
        }
    };
    const auto lostFocus = [this](std::size_t s) {
        switch (s) {
            case 0:
                return Text_A_LostFocus();
            case 1:
                return Text_B_LostFocus();
            case 2:
                return Text_C_LostFocus();
            default:
                return Text_D_LostFocus();
        }
    };
    for (std::size_t s = 0; s < toneBoxes_.size(); ++s) {
        if (watched != toneBoxes_[s]) continue;
        if (event->type() == QEvent::FocusOut) {
            lostFocus(s);
        } else if (event->type() == QEvent::KeyPress) {
            // Keys without a character (arrows, Delete) work as in any box.
            const int ascii = ui::keyAscii(static_cast<QKeyEvent*>(event));
            if (ascii != 0 && ascii != 127 && keyPress(s, ascii) == 0) return true;
        }
    }
    return EditorFrame::eventFilter(watched, event);
}

// --- buttons --------------------------------------------------------------------------------

void TwoToneWindow::Command_read_Click() {
    exchange_.read();
}

void TwoToneWindow::Command_write_Click() {
    exchange_.write();
}

void TwoToneWindow::Command_def_Click() {
    twoToneDefaults(state_.image);
}

void TwoToneWindow::Command_save_Click() {
    showFileDialog(files::FileDialogKind::SaveImage, false);
}

void TwoToneWindow::Command_open_Click() {
    showFileDialog(files::FileDialogKind::OpenImage, false);
}

void TwoToneWindow::Command_close_Click() {
    closeWindow();
}

}  // namespace tarvo::signalling::twotone
