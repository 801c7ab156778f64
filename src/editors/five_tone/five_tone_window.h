#pragma once

#include <array>
#include <string>

#include "editors/editor_context.h"
#include "editors/five_tone/five_tone_encode_grid.h"
#include "editors/five_tone/five_tone_settings.h"
#include "editors/five_tone/five_tone_standards_grid.h"
#include "editors/kit/editor_frame.h"
#include "editors/kit/floating_grid.h"
#include "link/region_exchange.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTabBar;

namespace tarvo::ui {
class ListTypingFilter;
}

namespace tarvo::signalling {

// The 5-tone editor `frm_5tone`, an MDI child of the main window, with two tabs on the strip
// `TabStrip1`. Tab 1, "标准" / "Standard" (`Frame_std`): the standards grid `MSF_Chann` with its
// list `Combo_edit`, and the frequency viewer `Combo_stxh`, `Label_code_d`, `Label_freq_d`.
// Tab 2, "编解码" / "Encode" (`Frame_encode`): the encode grid `MSF_Encode` with `Text_Encode`
// and `Combo_Encode`, the delays `Combo_Enc_ys1`, `Combo_Enc_ys2`, `Combo_enc_ys3`,
// `Combo_Enc_ys4`, and the decoder settings in `Frame1`, `Frame2`, `Frame3`. Below the tabs the
// six buttons, `ProgressBar1` and `Label_tr_count`. Every control is a view of blocks 576..607;
// its own exchange reads those and writes blocks 512..607 with freshly built tone tables.
class FiveToneWindow : public editors::EditorFrame {
    Q_OBJECT
public:
    explicit FiveToneWindow(const EditorContext& context);

    link::RegionExchange& exchange() { return exchange_; }

public slots:
    void TabStrip1_Click(int index);

    void MSF_Chann_Click(int row, int column);
    void MSF_Chann_LeaveCell();
    void MSF_Chann_Scroll();
    void Combo_edit_Click(int index);
    void Combo_stxh_Click(int index);

    void MSF_Encode_Click(int row, int column);
    void MSF_Encode_LeaveCell(int row, int column);
    void MSF_Encode_Scroll();
    void MSF_Encode_DblClick(int row, int column);
    // Returns the key the box takes (0: discarded).
    int Text_Encode_KeyPress(int keyAscii);
    void Text_Encode_Change(const std::string& text);
    void Combo_Encode_Click(int index);

    // `Click` of the delay, decode-standard and reset-time lists.
    void Combo_Setting_Click(five_tone::SettingList list, int index);
    void Check_Decode_HJ_Click(int index);
    void Check_Decode_Disp_Click(int index);

    void Command_read_Click();
    void Command_write_Click();
    void Command_def_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();

protected:
    // Loads both tabs from the image.
    void refresh() override;
    void layoutContent(const QRect& area) override;

private:
    void buildStandardTab();
    void buildEncodeTab();
    QComboBox* addList(QWidget* parent, const char* name);
    void showFrequencies(int standard);
    void frameBoxClicked(five_tone::FrameBoxes boxes, int index);
    void syncGrids();

    link::RegionExchange& exchange_;
    five_tone::StandardsGrid standards_;
    five_tone::EncodeGrid encode_;
    QTabBar* tabs_ = nullptr;
    QGroupBox* frameStd_ = nullptr;
    QGroupBox* frameEncode_ = nullptr;
    editors::FloatingGrid* standardsGrid_ = nullptr;
    editors::FloatingGrid* encodeGrid_ = nullptr;
    QComboBox* stxh_ = nullptr;
    std::array<QLabel*, kFiveToneDigits> freqLabels_{};
    std::array<QComboBox*, five_tone::kSettingLists.size()> settingLists_{};
    ui::ListTypingFilter* listFilter_ = nullptr;
    std::array<QCheckBox*, 3> callBoxes_{};
    std::array<QCheckBox*, 3> displayBoxes_{};
    // After a refused leave the box gets the focus back with its caret at the end, so that
    // typing goes on where it stopped.
    bool keepCaret_ = false;
};

}  // namespace tarvo::signalling
