#include "editors/five_tone/five_tone_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/address_map.h"
#include "core/five_tone.h"
#include "editors/five_tone/five_tone_defaults.h"
#include "editors/five_tone/five_tone_plan.h"
#include "editors/five_tone/five_tone_texts.h"
#include "editors/kit/editor_buttons.h"
#include "ui/control_names.h"
#include "ui/list_typing_filter.h"
#include "ui/qt_text.h"

namespace tarvo::signalling {

using namespace five_tone;
using ui::qs;

namespace {

// Width and height from the main window's (/ 1.3, / 1.25), centred in it.
constexpr editors::FrameSetup kFrame{"frm_5tone", texts::kCaption, 1.3, 1.25};

// The lists of the encode tab in the order of kSettingLists.
constexpr std::array<const char*, kSettingLists.size()> kListNames = {
    "Combo_Enc_ys1", "Combo_Enc_ys2",    "Combo_enc_ys3",
    "Combo_Enc_ys4", "Combo_Decode_Std", "Combo_Dec_Res_Time"};

constexpr int kTabStandard = 0;

// A grid of fifteen rows shows them all: rows as high as a line of text, and the table as wide
// as its columns, so that the controls beside it take the rest of the tab.
void fitGrid(QTableWidget* table) {
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
}

}  // namespace

FiveToneWindow::FiveToneWindow(const EditorContext& context)
    : EditorFrame(
          context, kFrame,
          std::make_unique<link::RegionExchange>(context.state, context.link, kFiveTonePlan)),
      exchange_(static_cast<link::RegionExchange&>(transfer())),
      standards_(context.state),
      encode_(context.state) {
    const Language language = state_.language;
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    tabs_->addTab(qs(texts::kTabStandard, language));
    tabs_->addTab(qs(texts::kTabEncode, language));
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0) TabStrip1_Click(index);
    });
    buildStandardTab();
    buildEncodeTab();

    addButtons({
        {"Command_read", editors::buttons::kRead, [this] { Command_read_Click(); }},
        {"Command_write", editors::buttons::kWrite, [this] { Command_write_Click(); }},
        {"Command_def", editors::buttons::kDefault, [this] { Command_def_Click(); }, editors::WhileBusy::Refused, true,
         true},
        {"Command_save", editors::buttons::kSave, [this] { Command_save_Click(); }, editors::WhileBusy::Refused},
        {"Command_open", editors::buttons::kOpen, [this] { Command_open_Click(); }, editors::WhileBusy::Refused},
        {"Command_close", editors::buttons::kClose, [this] { Command_close_Click(); }},
    });
    watchBlocks(map::kFiveToneFirstBlock, map::kFiveToneLastBlock);

    // The radio always gets tone tables computed afresh, as from the whole-radio write.
    exchange_.beforeWrite = [this] {
        buildToneTables(state_.image);
        return true;
    };
    exchange_.loaded = [this] {
        refresh();
        noteShown();
    };

    TabStrip1_Click(kTabStandard);
    showFrequencies(0);
    refresh();
    noteShown();
}

// --- building ---------------------------------------------------------------------------------

QComboBox* FiveToneWindow::addList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setMaxVisibleItems(12);
    // Typing into a list is undone: only picking an entry chooses.
    if (listFilter_ == nullptr) listFilter_ = new ui::ListTypingFilter(this);
    listFilter_->watch(list);
    return list;
}

void FiveToneWindow::buildStandardTab() {
    const Language language = state_.language;
    frameStd_ = new QGroupBox(qs(texts::kFrameStd, language), this);
    frameStd_->setObjectName(QStringLiteral("Frame_std"));
    standardsGrid_ = new editors::FloatingGrid(
        frameStd_, standards_.grid(), {"MSF_Chann", nullptr, "Combo_edit"},
        qs(texts::kStandardsGridFormat, language),
        {.click = [this](int r, int c) { MSF_Chann_Click(r, c); },
         .leaveCell = [this](int, int) { MSF_Chann_LeaveCell(); },
         .scroll = [this] { MSF_Chann_Scroll(); },
         .listClick = [this](int index) { Combo_edit_Click(index); }});
    standardsGrid_->synced = [this] { noteShown(); };

    auto* viewer = new QGridLayout;
    auto* name = new QLabel(qs(texts::kStdName, language), frameStd_);
    name->setObjectName(QStringLiteral("Label_std_name"));
    stxh_ = addList(frameStd_, "Combo_stxh");
    for (const std::string& s : standardNames())
        stxh_->addItem(qs(s));
    connect(stxh_, &QComboBox::activated, this, &FiveToneWindow::Combo_stxh_Click);
    viewer->addWidget(name, 0, 0);
    viewer->addWidget(stxh_, 0, 1);
    const auto codes = digitLabels();
    for (int d = 0; d < kFiveToneDigits; ++d) {
        auto* code = new QLabel(qs(codes[static_cast<std::size_t>(d)]), frameStd_);
        code->setObjectName(ui::arrayName("Label_code", d));
        code->setAlignment(Qt::AlignCenter);
        auto* freq = new QLabel(frameStd_);
        freq->setObjectName(ui::arrayName("Label_freq", d));
        freq->setFrameShape(QFrame::Panel);
        freq->setFrameShadow(QFrame::Sunken);
        freqLabels_[static_cast<std::size_t>(d)] = freq;
        viewer->addWidget(code, d + 1, 0);
        viewer->addWidget(freq, d + 1, 1);
    }
    viewer->setRowStretch(kFiveToneDigits + 1, 1);

    fitGrid(standardsGrid_->table());
    auto* layout = new QHBoxLayout(frameStd_);
    layout->addWidget(standardsGrid_->table());
    layout->addSpacing(24);
    layout->addLayout(viewer, 1);
}

void FiveToneWindow::buildEncodeTab() {
    const Language language = state_.language;
    frameEncode_ = new QGroupBox(qs(texts::kFrameEncode, language), this);
    frameEncode_->setObjectName(QStringLiteral("Frame_encode"));
    encodeGrid_ = new editors::FloatingGrid(
        frameEncode_, encode_.grid(), {"MSF_Encode", "Text_Encode", "Combo_Encode"},
        qs(texts::kEncodeGridFormat, language),
        {.click = [this](int r, int c) { MSF_Encode_Click(r, c); },
         .leaveCell = [this](int r, int c) { MSF_Encode_LeaveCell(r, c); },
         .scroll = [this] { MSF_Encode_Scroll(); },
         .textKeyPress = [this](int key) { return Text_Encode_KeyPress(key); },
         .textChange = [this](const std::string& t) { Text_Encode_Change(t); },
         .listClick = [this](int index) { Combo_Encode_Click(index); }});
    encodeGrid_->synced = [this] {
        if (std::exchange(keepCaret_, false)) {
            encodeGrid_->textBox()->deselect();
            encodeGrid_->textBox()->end(false);
        }
        noteShown();
    };
    connect(encodeGrid_->table(), &QTableWidget::cellDoubleClicked, this,
            &FiveToneWindow::MSF_Encode_DblClick);

    auto* settings = new QVBoxLayout;
    for (std::size_t i = 0; i < kSettingLists.size(); ++i) {
        const SettingList list = kSettingLists[i];
        QComboBox* combo = nullptr;
        if (i < texts::kDelayLabels.size()) {
            auto* label = new QLabel(qs(texts::kDelayLabels[i], language), frameEncode_);
            label->setObjectName(QStringLiteral("Label_enc_ys%1").arg(i + 1));
            combo = addList(frameEncode_, kListNames[i]);
            settings->addWidget(label);
            settings->addWidget(combo);
        } else {
            combo = addList(frameEncode_, kListNames[i]);
        }
        for (const std::string& entry : settingEntries(list))
            combo->addItem(qs(entry));
        connect(combo, &QComboBox::activated, this,
                [this, list](int index) { Combo_Setting_Click(list, index); });
        settingLists_[i] = combo;
    }

    // Frame1 (call frames) and Frame2 (display frames): a label and three boxes each.
    const auto boxFrame = [&](const char* frameName, const char* labelName,
                              const Bilingual& caption, const char* boxName,
                              std::array<QCheckBox*, 3>& boxes, FrameBoxes kind) {
        auto* frame = new QGroupBox(frameEncode_);
        frame->setObjectName(QString::fromLatin1(frameName));
        auto* label = new QLabel(qs(caption, language), frame);
        label->setObjectName(QString::fromLatin1(labelName));
        auto* row = new QHBoxLayout;
        for (int k = 0; k < 3; ++k) {
            auto* box =
                new QCheckBox(qs(texts::kFrameBoxes[static_cast<std::size_t>(k)], language), frame);
            box->setObjectName(ui::arrayName(boxName, k));
            connect(box, &QCheckBox::clicked, this, [this, kind, k] {
                if (kind == FrameBoxes::Call) {
                    Check_Decode_HJ_Click(k);
                } else {
                    Check_Decode_Disp_Click(k);
                }
            });
            boxes[static_cast<std::size_t>(k)] = box;
            row->addWidget(box);
        }
        auto* layout = new QVBoxLayout(frame);
        layout->addWidget(label);
        layout->addLayout(row);
        settings->addWidget(frame);
    };
    boxFrame("Frame1", "Label_Decode_HJ", texts::kDecodeCall, "Check_Decode_HJ", callBoxes_,
             FrameBoxes::Call);
    boxFrame("Frame2", "Label_Decode_Disp", texts::kDecodeDisp, "Check_Decode_Disp", displayBoxes_,
             FrameBoxes::Display);

    auto* frame3 = new QGroupBox(frameEncode_);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* decodeStd = new QLabel(qs(texts::kDecodeStd, language), frame3);
    decodeStd->setObjectName(QStringLiteral("Label_Decode_Std"));
    auto* resetTime = new QLabel(qs(texts::kResetTime, language), frame3);
    resetTime->setObjectName(QStringLiteral("Label_Reset_Time"));
    auto* frame3Layout = new QGridLayout(frame3);
    frame3Layout->addWidget(decodeStd, 0, 0);
    frame3Layout->addWidget(settingLists_[4], 0, 1);
    frame3Layout->addWidget(resetTime, 1, 0);
    frame3Layout->addWidget(settingLists_[5], 1, 1);
    settings->addWidget(frame3);
    settings->addStretch(1);

    fitGrid(encodeGrid_->table());
    auto* layout = new QHBoxLayout(frameEncode_);
    layout->addWidget(encodeGrid_->table());
    layout->addSpacing(24);
    layout->addLayout(settings, 1);
}

void FiveToneWindow::layoutContent(const QRect& area) {
    const int margin = 6;
    const int tabHeight = tabs_->sizeHint().height();
    tabs_->setGeometry(margin, area.top() + margin, area.width() - 2 * margin, tabHeight);
    const QRect frame(margin, area.top() + margin + tabHeight, area.width() - 2 * margin,
                      area.height() - 2 * margin - tabHeight);
    frameStd_->setGeometry(frame);
    frameEncode_->setGeometry(frame);
    syncGrids();
}

void FiveToneWindow::syncGrids() {
    standardsGrid_->sync();
    encodeGrid_->sync();
}

// --- showing ----------------------------------------------------------------------------------

void FiveToneWindow::refresh() {
    standards_.refresh();
    encode_.refresh();
    const EncodeSettings settings = loadSettings(state_);
    for (std::size_t i = 0; i < settingLists_.size(); ++i)
        settingLists_[i]->setCurrentIndex(settings.lists[i]);
    for (std::size_t k = 0; k < 3; ++k) {
        callBoxes_[k]->setChecked(settings.callFrames[k]);
        displayBoxes_[k]->setChecked(settings.displayFrames[k]);
    }
    syncGrids();
}

void FiveToneWindow::showFrequencies(int standard) {
    stxh_->setCurrentIndex(standard);
    const auto freqs = digitFrequencies(standard);
    for (std::size_t d = 0; d < freqLabels_.size(); ++d)
        freqLabels_[d]->setText(qs(freqs[d]));
}

// --- tabs -------------------------------------------------------------------------------------

void FiveToneWindow::TabStrip1_Click(int index) {
    tabs_->setCurrentIndex(index);
    frameStd_->setVisible(index == kTabStandard);
    frameEncode_->setVisible(index != kTabStandard);
    standards_.leaveCell();
    encode_.closeEditors();
    syncGrids();
}

// --- standards tab ----------------------------------------------------------------------------

void FiveToneWindow::MSF_Chann_Click(int row, int column) {
    if (const auto standard = standards_.click(row, column)) showFrequencies(*standard);
}

void FiveToneWindow::MSF_Chann_LeaveCell() {
    standards_.leaveCell();
}

void FiveToneWindow::MSF_Chann_Scroll() {
    standards_.scroll();
}

void FiveToneWindow::Combo_edit_Click(int index) {
    standards_.entryPicked(index);
}

void FiveToneWindow::Combo_stxh_Click(int index) {
    showFrequencies(index);
}

// --- encode tab -------------------------------------------------------------------------------

void FiveToneWindow::MSF_Encode_Click(int row, int column) {
    // A click while a refused leave keeps the box open gives the box the focus back.
    keepCaret_ = encode_.grid().isOpen();
    encode_.click(row, column);
}

void FiveToneWindow::MSF_Encode_LeaveCell(int row, int column) {
    encode_.leaveCell(row, column);
    keepCaret_ = encode_.grid().isOpen();
    if (keepCaret_) {
        // The warning's message box ran inside the mouse press that moved the cursor; the grid
        // selects the pressed cell once the press is handled. The cursor goes back after that.
        QMetaObject::invokeMethod(
            this,
            [this] {
                GridEdit& grid = encode_.grid();
                if (!grid.isOpen()) return;
                grid.moveCursor(grid.editRow(), grid.editColumn());
                encodeGrid_->sync();
            },
            Qt::QueuedConnection);
    }
}

void FiveToneWindow::MSF_Encode_Scroll() {
    encode_.scroll();
}

void FiveToneWindow::MSF_Encode_DblClick(int row, int column) {
    encode_.doubleClick(row, column);
    encodeGrid_->sync();
}

int FiveToneWindow::Text_Encode_KeyPress(int keyAscii) {
    return encode_.textKey(keyAscii);
}

void FiveToneWindow::Text_Encode_Change(const std::string& text) {
    encode_.textChanged(text);
    noteShown();
}

void FiveToneWindow::Combo_Encode_Click(int index) {
    encode_.standardPicked(index);
}

void FiveToneWindow::Combo_Setting_Click(SettingList list, int index) {
    settingChosen(state_, list, index);
    noteShown();
}

void FiveToneWindow::frameBoxClicked(FrameBoxes boxes, int index) {
    const auto& row = boxes == FrameBoxes::Call ? callBoxes_ : displayBoxes_;
    frameBoxTicked(state_, boxes, index, row[static_cast<std::size_t>(index)]->isChecked());
    noteShown();
}

void FiveToneWindow::Check_Decode_HJ_Click(int index) {
    frameBoxClicked(FrameBoxes::Call, index);
}

void FiveToneWindow::Check_Decode_Disp_Click(int index) {
    frameBoxClicked(FrameBoxes::Display, index);
}

// --- buttons ----------------------------------------------------------------------------------

void FiveToneWindow::Command_read_Click() {
    exchange_.read();
}

void FiveToneWindow::Command_write_Click() {
    exchange_.write();
}

void FiveToneWindow::Command_def_Click() {
    fiveToneDefaults(state_.image);
}

void FiveToneWindow::Command_save_Click() {
    showFileDialog(files::FileDialogKind::SaveImage, false);
}

void FiveToneWindow::Command_open_Click() {
    showFileDialog(files::FileDialogKind::OpenImage, false);
}

void FiveToneWindow::Command_close_Click() {
    closeWindow();
}

}  // namespace tarvo::signalling
