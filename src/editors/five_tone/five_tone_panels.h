#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "editors/five_tone/five_tone_encode_grid.h"
#include "editors/five_tone/five_tone_settings.h"
#include "editors/five_tone/five_tone_standards_grid.h"
#include "editors/kit/controls.h"
#include "editors/kit/floating_grid.h"

class QCheckBox;
class QComboBox;
class QLabel;

// The two tabs of the 5-tone editor. Each shows its part of blocks 576..607 in refresh() and
// runs `stored` after a change of the user's went into the image.
namespace tarvo::signalling::five_tone {

// "标准" / "Standard": the frame `Frame_std` with the standards grid `MSF_Chann` and its list
// `Combo_edit`, and the frequency viewer `Combo_stxh`, `Label_code`, `Label_freq` (constants).
class StandardsPanel : public QWidget {
public:
    StandardsPanel(QWidget* parent, editors::Controls& c, AppState& state);

    void refresh() {
        standards_.refresh();
        grid_->sync();
    }
    editors::FloatingGrid& grid() { return *grid_; }
    std::function<void()> stored;

    void MSF_Chann_Click(int r, int c) {
        if (const auto standard = standards_.click(r, c)) Combo_stxh_Click(*standard);
    }
    void Combo_edit_Click(int index) {
        standards_.entryPicked(index);
        stored();
    }
    // The viewer shows the digit frequencies of the standard.
    void Combo_stxh_Click(int standard);

private:
    StandardsGrid standards_;
    editors::FloatingGrid* grid_ = nullptr;
    QComboBox* stxh_ = nullptr;
    std::array<QLabel*, kFiveToneDigits> freqLabels_{};
};

// "编解码" / "Encode": the frame `Frame_encode` with the encode grid `MSF_Encode` (its
// `Text_Encode` and `Combo_Encode`), the delay lists, and the decoder settings in `Frame1`,
// `Frame2` and `Frame3`.
class EncodePanel : public QWidget {
public:
    EncodePanel(QWidget* parent, editors::Controls& c, AppState& state);

    void refresh();
    editors::FloatingGrid& grid() { return *grid_; }
    std::function<void()> stored;

    void MSF_Encode_LeaveCell(int row, int column);
    void Check_Decode_HJ_Click(int index) { frameBoxClicked(FrameBoxes::Call, index); }
    void Check_Decode_Disp_Click(int index) { frameBoxClicked(FrameBoxes::Display, index); }

private:
    void frameBoxClicked(FrameBoxes kind, int index);

    AppState& state_;
    EncodeGrid encode_;
    editors::FloatingGrid* grid_ = nullptr;
    std::array<QComboBox*, kSettingLists.size()> lists_{};
    // The call frame boxes, then the display frame boxes.
    std::array<std::array<QCheckBox*, 3>, 2> boxes_{};
};

}  // namespace tarvo::signalling::five_tone
