/*
 * Builds the Qt form of the 2-tone editor and routes its events. The constructor lays out a tab
 * bar over two stacked pages. The encode page holds its grid and the three duration lists; the
 * decode page holds its grid, the four tone boxes and the reset-time list. Grid and tone-box
 * events go to the TwoToneEditing member editing_, and list picks go straight to pickDuration and
 * pickResetTime on state_. Handlers whose change can touch several controls call refresh, which
 * reloads every control from editing_.load(), and then call noteShown. The region exchange's
 * loaded callback does the same after a read.
 */
#include "editors/two_tone/two_tone_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "core/address_map.h"
#include "editors/kit/editor_buttons.h"
#include "editors/kit/room.h"
#include "editors/two_tone/two_tone_plan.h"
#include "editors/two_tone/two_tone_texts.h"
#include "ui/qt_text.h"

namespace tarvo::signalling::twotone {

namespace {

// Width and height from the main window's (/ 1.2, / 1.25), centred in it.
constexpr editors::FrameSetup kFrame{"frm_2tone", texts::kCaption, 1.2, 1.25};

// These object names are indexed like durations_, and kDurationLabels gives each list and its
// label the same caption.
constexpr const char* kDurationNames[] = {"Combo_enc_ys1", "Combo_enc_ys2", "Combo_enc_ys3"};
constexpr const char* kDurationLabelNames[] = {"Label_1st", "Label_2nd", "Label_gap"};
constexpr const Bilingual* kDurationLabels[] = {&texts::kLabel1st, &texts::kLabel2nd,
                                                &texts::kLabelGap};
// Indexed by tone slot 0..3, like toneBoxes_ and texts::kToneLabels.
constexpr const char* kToneBoxNames[] = {"Text_A", "Text_B", "Text_C", "Text_D"};
constexpr const char* kToneLabelNames[] = {"Label_A_tone", "Label_B_Tone", "Label_C_Tone",
                                           "Label_D_Tone"};
constexpr int kMargin = 8;

template <std::size_t N>
void addEntries(QComboBox* list, const std::array<std::string, N>& items) {
    QStringList entries;
    for (const std::string& item : items)
        entries << ui::qs(item);
    list->addItems(entries);
}

}  // namespace

// The exchange is handed to EditorFrame; exchange_ then reaches it through transfer() as a
// RegionExchange, for its loaded callback and its read and write.
TwoToneWindow::TwoToneWindow(const EditorContext& context)
    : EditorFrame(
          context, kFrame,
          std::make_unique<link::RegionExchange>(context.state, context.link, kTwoTonePlan)),
      exchange_(static_cast<link::RegionExchange&>(transfer())),
      editing_(context.state) {
    editors::Controls& c = controls();
    // content_ holds the tab bar and both pages, and layoutContent gives it its area.
    content_ = new QWidget(this);
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(kMargin, kMargin, kMargin, 0);
    layout->setSpacing(0);
    auto* tabs = new QTabBar(content_);
    tabs->setObjectName(QStringLiteral("TabStrip1"));
    tabs->addTab(ui::qs(texts::kTabEncode, c.language()));
    tabs->addTab(ui::qs(texts::kTabDecode, c.language()));
    layout->addWidget(tabs);
    // Page 0 is encode and page 1 is decode, the same order as the tabs, so TabStrip1_Click can
    // pass the tab index straight to setCurrentIndex.
    pages_ = new QStackedLayout;
    layout->addLayout(pages_, 1);
    // encodeFrame and decodeFrame create encodeGrid_ and decodeGrid_, which the loop below needs.
    pages_->addWidget(encodeFrame(c));
    pages_->addWidget(decodeFrame(c));
    // Rows stretch so they share the table's height.
    for (QTableWidget* grid : {encodeGrid_->table(), decodeGrid_->table()})
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    connect(tabs, &QTabBar::currentChanged, this, [this](int index) { TabStrip1_Click(index); });

    addButtons(editors::standardButtons(this, /*defaultResetsView=*/false));
    watchBlocks(map::kTwoToneFirstBlock, map::kTwoToneLastBlock);
    // After a read, the controls are reloaded through refresh.
    exchange_.loaded = [this] {
        refresh();
        noteShown();
    };
    // Shows the image as it stands when the window opens.
    refresh();
    noteShown();
}

// The encode frame: the grid, and the three duration lists in a row below it.
QGroupBox* TwoToneWindow::encodeFrame(editors::Controls& c) {
    QGroupBox* frame = c.frame(content_, "Frame_encode", texts::kFrameEncode);
    // The names give the grid and its floating box; the encode grid has no floating list, while
    // the decode grid has a list and no box.
    encodeGrid_ = new editors::FloatingGrid(
        frame, editing_.encodeGrid(), {"MSF_Encode", "Text_Encode", nullptr}, texts::kEncodeFormat,
        c.language(),
        {.click = [this](int r, int col) { MSF_Encode_Click(r, col); },
         .leaveCell = [this](int r, int col) { MSF_Encode_LeaveCell(r, col); },
         .scroll = [this] { MSF_Encode_Scroll(); },
         .textKeyPress = [this](int key) { return Text_Encode_KeyPress(key); },
         .textChange = [this](const std::string& t) { Text_Encode_Change(t); }});
    encodeGrid_->synced = [this] { noteShown(); };
    c.name(encodeGrid_->table(), texts::kFrameEncode);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(encodeGrid_->table(), 1);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    const std::function<void(int)> chosen[] = {[this](int i) { Combo_enc_ys1_Click(i); },
                                               [this](int i) { Combo_enc_ys2_Click(i); },
                                               [this](int i) { Combo_enc_ys3_Click(i); }};
    // A stretch goes between lists, none before the first, which spreads the three lists across
    // the row.
    for (std::size_t d = 0; d < durations_.size(); ++d) {
        if (d > 0) row->addStretch(1);
        row->addWidget(c.label(frame, kDurationLabelNames[d], *kDurationLabels[d]));
        durations_[d] = c.list(frame, kDurationNames[d], *kDurationLabels[d], chosen[d]);
        addEntries(durations_[d], durationItems());
        row->addWidget(durations_[d]);
    }
    return frame;
}

// The decode frame: the grid; below it the tone frame and the reset time.
QGroupBox* TwoToneWindow::decodeFrame(editors::Controls& c) {
    QGroupBox* frame = c.frame(content_, "Frame_decode", texts::kFrameDecode);
    decodeGrid_ = new editors::FloatingGrid(
        frame, editing_.decodeGrid(), {"MSF_Decode", nullptr, "Combo_Decode"}, texts::kDecodeFormat,
        c.language(),
        {.click = [this](int r, int col) { MSF_Decode_Click(r, col); },
         .doubleClick = [this](int r, int col) { MSF_Decode_DblClick(r, col); },
         .leaveCell = [this](int r, int col) { MSF_Decode_LeaveCell(r, col); },
         .scroll = [this] { MSF_Decode_Scroll(); },
         .listClick = [this](int index) { Combo_Decode_Click(index); }});
    decodeGrid_->synced = [this] { noteShown(); };
    c.name(decodeGrid_->table(), texts::kFrameDecode);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(decodeGrid_->table(), 1);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    // The tone frame starts without a caption; showTones sets it from a ToneView.
    toneFrame_ = c.frame(frame, "Frame_Dec_xx", {});
    auto* tones = new QHBoxLayout(toneFrame_);
    const editors::FieldHooks::Box hooks[] = {
        {[this](int k) { return Text_A_KeyPress(k); }, [this] { Text_A_LostFocus(); }},
        {[this](int k) { return Text_B_KeyPress(k); }, [this] { Text_B_LostFocus(); }},
        {[this](int k) { return Text_C_KeyPress(k); }, [this] { Text_C_LostFocus(); }},
        {[this](int k) { return Text_D_KeyPress(k); }, [this] { Text_D_LostFocus(); }}};
    for (int s = 0; s < kToneSlots; ++s) {
        if (s > 0) tones->addSpacing(2 * kMargin);
        tones->addWidget(c.label(toneFrame_, kToneLabelNames[s], texts::kToneLabels[s]));
        // Each change of box text goes to editing_ with its slot s, captured by value in the
        // lambda.
        toneBoxes_[s] =
            c.textBox(toneFrame_, kToneBoxNames[s], texts::kToneLabels[s], hooks[s],
                      [this, s](const QString& text) { editing_.toneTyped(s, ui::str(text)); });
        tones->addWidget(toneBoxes_[s], 1);
    }
    row->addWidget(toneFrame_, 1);
    row->addSpacing(2 * kMargin);
    auto* reset = new QVBoxLayout;
    row->addLayout(reset);
    reset->addWidget(c.label(frame, "Label_Reset", texts::kLabelReset));
    resetTime_ = c.list(frame, "Combo_Dec_Res_Time", texts::kLabelReset,
                        [this](int index) { Combo_Dec_Res_Time_Click(index); });
    addEntries(resetTime_, resetTimeItems());
    reset->addWidget(resetTime_);
    return frame;
}

// --- showing --------------------------------------------------------------------------------

void TwoToneWindow::refresh() {
    // load() yields the list indexes and the tone frame's view, and the grids then sync to the
    // editing state.
    const FormView view = editing_.load();
    for (std::size_t d = 0; d < durations_.size(); ++d)
        durations_[d]->setCurrentIndex(view.durations[d]);
    resetTime_->setCurrentIndex(view.resetTime);
    showTones(view.toneFrame);
    encodeGrid_->sync();
    decodeGrid_->sync();
}

void TwoToneWindow::showTones(const ToneView& view) {
    toneFrame_->setTitle(ui::qs(view.caption));
    for (std::size_t s = 0; s < toneBoxes_.size(); ++s)
        toneBoxes_[s]->setText(ui::qs(view.tones[s]));
}

void TwoToneWindow::layoutContent(const QRect& area) {
    content_->setGeometry(area);
    fitGrids();
}

void TwoToneWindow::showEvent(QShowEvent* event) {
    // The base handler runs first, and the grids are refitted each time the window is shown.
    EditorFrame::showEvent(event);
    fitGrids();
}

// The grids fill the frame they are shown in; the floating editors follow their cells.
void TwoToneWindow::fitGrids() {
    // Widths are filled before the sync so that the floating editors land on the resized cells.
    encodeGrid_->fillWidth();
    decodeGrid_->fillWidth();
    encodeGrid_->sync();
    decodeGrid_->sync();
}

// --- handlers -------------------------------------------------------------------------------

void TwoToneWindow::TabStrip1_Click(int index) {
    pages_->setCurrentIndex(index);
    // The tone frame is redrawn with the view editing_ returns for this tab.
    showTones(editing_.tabClicked(index));
    fitGrids();
    noteShown();
}

void TwoToneWindow::MSF_Encode_LeaveCell(int, int) {
    // Controls are reloaded only when encodeLeaveCell returns true.
    if (!editing_.encodeLeaveCell()) return;
    refresh();
    noteShown();
}

void TwoToneWindow::durationChosen(int which, int index) {
    // The index is stored at once; pickDuration ignores an index outside 0..100 or a list number
    // outside 0..2.
    pickDuration(state_, which, index);
    noteShown();
}

void TwoToneWindow::Combo_Dec_Res_Time_Click(int index) {
    pickResetTime(state_, index);
    noteShown();
}

int TwoToneWindow::toneKey(int slot, int keyAscii) const {
    // The test sees the text before the key is applied: once the box holds 7 trimmed characters,
    // every key, Enter included, returns 0.
    const QString text = toneBoxes_[slot]->text();
    return toneBoxTakesKey(ui::str(text), keyAscii) ? keyAscii : 0;
}

void TwoToneWindow::toneLeft(int slot) {
    const std::optional<ToneCommit> result = editing_.toneLeft(slot);
    // With no result, nothing is redrawn.
    if (!result) return;
    refresh();
    noteShown();
    // A refused value leaves the box empty, and the box keeps the focus.
    if (*result == ToneCommit::Refused) toneBoxes_[slot]->setFocus();
}

}  // namespace tarvo::signalling::twotone
