/*
 * Builds the two Qt tabs of the 5-tone editor around the widget-free grid models StandardsGrid and
 * EncodeGrid. Each constructor wraps its model's GridEdit in a FloatingGrid, which routes clicks,
 * cell leaves, scrolls and editor events back into the model, and lays out the side controls
 * around the table. Each handler that writes the image runs `stored` afterwards, so the owner must
 * set `stored` before any user event arrives. refresh() loads the image into the model and the
 * controls, then calls sync so the table shows the model's cells.
 */
#include "editors/five_tone/five_tone_panels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editors/five_tone/five_tone_texts.h"
#include "ui/control_names.h"
#include "ui/qt_text.h"

namespace tarvo::signalling::five_tone {

using ui::qs;

StandardsPanel::StandardsPanel(QWidget* parent, editors::Controls& c, AppState& state)
    : QWidget(parent), standards_(state) {
    QGroupBox* frame = c.frame(this, "Frame_std", texts::kFrameStd);
    // No second control name is given because this grid only ever opens the list `Combo_edit`. The
    // leave handler ignores (r, c) because StandardsGrid::leaveCell closes whichever list is open.
    grid_ =
        new editors::FloatingGrid(frame, standards_.grid(), {"MSF_Chann", nullptr, "Combo_edit"},
                                  texts::kStandardsGridFormat, c.language(),
                                  {.click = [this](int r, int col) { MSF_Chann_Click(r, col); },
                                   .leaveCell = [this](int, int) { standards_.leaveCell(); },
                                   .scroll = [this] { standards_.scroll(); },
                                   .listClick = [this](int index) { Combo_edit_Click(index); }});
    QTableWidget* table = grid_->table();
    c.name(table, texts::kFrameStd);
    // The rows and columns share the tab: every standard shows without scrolling.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // The frequency viewer: the standard's name, then each digit with its frequency, spread
    // over the height of the grid.
    auto* viewer = new QGridLayout;
    viewer->addWidget(c.label(frame, "Label_std_name", texts::kStdName), 0, 0);
    stxh_ = c.list(frame, "Combo_stxh", texts::kStdName,
                   [this](int index) { Combo_stxh_Click(index); });
    // The entries follow standardNames(), so an entry's index is the standard index that
    // digitFrequencies expects.
    for (const std::string& s : standardNames())
        stxh_->addItem(qs(s));
    viewer->addWidget(stxh_, 0, 1);
    const auto codes = digitLabels();
    // Row 0 holds the name list, so digit d goes on row d + 1. Stretching rows 0..kFiveToneDigits
    // - 1 here and row kFiveToneDigits after the loop gives every row an equal share of the
    // height.
    for (int d = 0; d < kFiveToneDigits; ++d) {
        const std::string& code = codes[static_cast<std::size_t>(d)];
        QLabel* codeLabel = c.label(frame, ui::arrayName("Label_code", d), {code, code});
        codeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel* freq = c.label(frame, ui::arrayName("Label_freq", d), {code, code});
        freq->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        freq->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Kept so that Combo_stxh_Click can rewrite the frequencies without looking the labels up
        // again.
        freqLabels_[static_cast<std::size_t>(d)] = freq;
        viewer->addWidget(codeLabel, d + 1, 0);
        viewer->addWidget(freq, d + 1, 1);
        viewer->setRowStretch(d, 1);
    }
    viewer->setRowStretch(kFiveToneDigits, 1);
    viewer->setColumnStretch(1, 1);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(table, 2);
    layout->addSpacing(24);
    layout->addLayout(viewer, 1);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(frame);
    // Fills the frequencies for standard 0 before the first show. The list already has its entries
    // at this point.
    Combo_stxh_Click(0);
}

void StandardsPanel::Combo_stxh_Click(int standard) {
    // Sets the index as well, because MSF_Chann_Click calls this with the clicked row's standard
    // and the list has to follow.
    stxh_->setCurrentIndex(standard);
    const auto freqs = digitFrequencies(standard);
    for (std::size_t d = 0; d < freqLabels_.size(); ++d)
        freqLabels_[d]->setText(qs(freqs[d]));
}

// --- the encode tab ------------------------------------------------------------------------

EncodePanel::EncodePanel(QWidget* parent, editors::Controls& c, AppState& state)
    : QWidget(parent), state_(state), encode_(state) {
    QGroupBox* frame = c.frame(this, "Frame_encode", texts::kFrameEncode);
    // Runs an action and then `stored`. The lambdas below capture it by copy because it is a local
    // that dies with the constructor; it captures only `this`. Click and scroll do not store. The
    // leave handler calls `stored` itself.
    const auto storing = [this](auto action) {
        action();
        stored();
    };
    grid_ = new editors::FloatingGrid(
        frame, encode_.grid(), {"MSF_Encode", "Text_Encode", "Combo_Encode"},
        texts::kEncodeGridFormat, c.language(),
        {.click = [this](int r, int col) { encode_.click(r, col); },
         .doubleClick = [=, this](int r,
                                  int col) { storing([&] { encode_.doubleClick(r, col); }); },
         .leaveCell = [this](int r, int col) { MSF_Encode_LeaveCell(r, col); },
         .scroll = [this] { encode_.scroll(); },
         .textKeyPress = [this](int key) { return encode_.textKey(key); },
         .textChange = [=,
                        this](const std::string& t) { storing([&] { encode_.textChanged(t); }); },
         .listClick = [=, this](int i) { storing([&] { encode_.standardPicked(i); }); }});
    QTableWidget* table = grid_->table();
    c.name(table, texts::kFrameEncode);
    // The rows and columns share the tab: every code shows without scrolling.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // The controls in the order Tab visits them, spread over the height of the grid: each
    // delay's label over its list, the frame boxes, the decode standard and reset time.
    const auto list = [&](QWidget* owner, std::size_t i, const Bilingual& caption) {
        // The index i selects, together, the enum value, the object name and the slot in lists_.
        // The delay loop passes its own index, and Frame3 passes 4 (DecodeStandard) and 5
        // (ResetTime). Each index must be used once, or a slot of lists_ stays null and refresh
        // dereferences it.
        const SettingList setting = kSettingLists[i];
        lists_[i] = c.list(owner, kSettingListNames[i], caption, [=, this](int index) {
            storing([&] { settingChosen(state_, setting, index); });
        });
        for (const std::string& entry : settingEntries(setting))
            lists_[i]->addItem(qs(entry));
        return lists_[i];
    };
    auto* settings = new QVBoxLayout;
    for (std::size_t i = 0; i < texts::kDelayLabels.size(); ++i) {
        const Bilingual& caption = texts::kDelayLabels[i];
        if (i > 0) settings->addSpacing(10);
        // Names run from Label_enc_ys1 upward, 1-based, while i is 0-based.
        settings->addWidget(c.label(frame, QStringLiteral("Label_enc_ys%1").arg(i + 1), caption));
        settings->addWidget(list(frame, i, caption), 0, Qt::AlignLeft);
    }
    // `Frame1` (call frames) and `Frame2` (display frames): a label over three boxes.
    for (const FrameBoxes kind : {FrameBoxes::Call, FrameBoxes::Display}) {
        // Call boxes go into boxes_[0] and display boxes into boxes_[1]. refresh and
        // frameBoxClicked use the same split.
        const bool call = kind == FrameBoxes::Call;
        const Bilingual& caption = call ? texts::kDecodeCall : texts::kDecodeDisp;
        QGroupBox* group = c.frame(frame, call ? "Frame1" : "Frame2", {});
        c.name(group, caption);
        auto* boxes = new QGridLayout(group);
        boxes->addWidget(c.label(group, call ? "Label_Decode_HJ" : "Label_Decode_Disp", caption), 0,
                         0, 1, 3);
        for (int k = 0; k < 3; ++k) {
            // A reference to the array slot, so the box that c.check creates is stored in place.
            // The click lambda captures `call` and `k` by value.
            QCheckBox*& box = boxes_[call ? 0 : 1][static_cast<std::size_t>(k)];
            box = c.check(group, ui::arrayName(call ? "Check_Decode_HJ" : "Check_Decode_Disp", k),
                          texts::kFrameBoxes[static_cast<std::size_t>(k)], [=, this] {
                              call ? Check_Decode_HJ_Click(k) : Check_Decode_Disp_Click(k);
                          });
            boxes->addWidget(box, 1, k);
        }
        // A stretch before each group and before Frame3 spreads the controls down the height of
        // the grid.
        settings->addStretch(1);
        settings->addWidget(group);
    }
    QGroupBox* frame3 = c.frame(frame, "Frame3", {});
    auto* decoder = new QGridLayout(frame3);
    decoder->addWidget(c.label(frame3, "Label_Decode_Std", texts::kDecodeStd), 0, 0);
    decoder->addWidget(list(frame3, 4, texts::kDecodeStd), 0, 1);
    decoder->addWidget(c.label(frame3, "Label_Reset_Time", texts::kResetTime), 1, 0);
    decoder->addWidget(list(frame3, 5, texts::kResetTime), 1, 1);
    settings->addStretch(1);
    settings->addWidget(frame3);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(table, 1);
    layout->addSpacing(24);
    layout->addLayout(settings);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(frame);
}

void EncodePanel::refresh() {
    // The model refresh comes first: it cancels an open editor before the cells are rewritten.
    // loadSettings may write clamped list bytes back into the image.
    encode_.refresh();
    const EncodeSettings settings = loadSettings(state_);
    for (std::size_t i = 0; i < lists_.size(); ++i)
        lists_[i]->setCurrentIndex(settings.lists[i]);
    for (std::size_t k = 0; k < 3; ++k) {
        boxes_[0][k]->setChecked(settings.callFrames[k]);
        boxes_[1][k]->setChecked(settings.displayFrames[k]);
    }
    // The table is synced only after the model holds every row.
    grid_->sync();
}

void EncodePanel::MSF_Encode_LeaveCell(int row, int column) {
    // The leave may be refused, for example a short frame, which keeps the editor open. `stored`
    // still runs, because the typing was already written into the image.
    encode_.leaveCell(row, column);
    stored();
    if (!encode_.grid().isOpen()) return;
    // The warning's message box ran inside the mouse press that moved the cursor; the grid
    // selects the pressed cell once the press is handled. The cursor goes back after that.
    QMetaObject::invokeMethod(
        this,
        [this] {
            GridEdit& grid = encode_.grid();
            // Checked again because the editor may have been closed, for example by a refresh,
            // before this queued call runs.
            if (!grid.isOpen()) return;
            grid.moveCursor(grid.editRow(), grid.editColumn());
            grid_->sync();
        },
        Qt::QueuedConnection);
}

void EncodePanel::frameBoxClicked(FrameBoxes kind, int index) {
    const auto& row = boxes_[kind == FrameBoxes::Call ? 0 : 1];
    // The box's state is read after the click, so it already holds the new ticked value.
    frameBoxTicked(state_, kind, index, row[static_cast<std::size_t>(index)]->isChecked());
    stored();
}

}  // namespace tarvo::signalling::five_tone
