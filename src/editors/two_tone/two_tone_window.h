#pragma once

#include <array>
#include <string>

#include "editors/editor_context.h"
#include "editors/kit/editor_frame.h"
#include "editors/kit/floating_grid.h"
#include "editors/two_tone/two_tone_defaults.h"
#include "editors/two_tone/two_tone_editing.h"
#include "link/region_exchange.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QStackedLayout;
class QTabBar;

namespace tarvo::signalling::twotone {

// The 2-tone editor `frm_2tone`, an MDI child of the main window. The tab strip `TabStrip1`
// switches between the encode frame `Frame_encode` (the grid `MSF_Encode` with its floating
// box `Text_Encode`, and the duration lists `Combo_enc_ys1/2/3`) and the decode frame
// `Frame_decode` (the grid `MSF_Decode` with its floating list `Combo_Decode`, the tone frame
// `Frame_Dec_xx` with `Text_A` .. `Text_D`, and the reset-time list `Combo_Dec_Res_Time`).
// The controls are a view of blocks 720..767; the rules live in TwoToneEditing, the radio
// exchange is the region exchange of the 2-tone plan.
class TwoToneWindow : public editors::EditorFrame {
    Q_OBJECT
public:
    explicit TwoToneWindow(const EditorContext& context);

    const TwoToneEditing& editing() const { return editing_; }
    link::RegionExchange& exchange() { return exchange_; }

public slots:
    void TabStrip1_Click(int index);

    void MSF_Encode_Click(int row, int column) { editing_.encodeClick(row, column); }
    void MSF_Encode_LeaveCell(int row, int column);
    void MSF_Encode_Scroll() { editing_.encodeHide(); }
    // Returns the key the box takes (0: discarded).
    int Text_Encode_KeyPress(int keyAscii) { return encodeBoxTakesKey(keyAscii) ? keyAscii : 0; }
    void Text_Encode_Change(const std::string& text) { editing_.encodeText(text); }
    void Combo_enc_ys1_Click(int index) { durationChosen(0, index); }
    void Combo_enc_ys2_Click(int index) { durationChosen(1, index); }
    void Combo_enc_ys3_Click(int index) { durationChosen(2, index); }

    void MSF_Decode_Click(int row, int column) { showTones(editing_.decodeClick(row, column)); }
    void MSF_Decode_DblClick(int row, int column) {
        showTones(editing_.decodeDoubleClick(row, column));
    }
    void MSF_Decode_LeaveCell(int, int) { editing_.decodeLeaveCell(); }
    void MSF_Decode_Scroll() { editing_.decodeHide(); }
    void Combo_Decode_Click(int index) { editing_.decodePick(index); }
    void Combo_Dec_Res_Time_Click(int index);

    // Return the key the box takes (0: discarded).
    int Text_A_KeyPress(int keyAscii) { return toneKey(0, keyAscii); }
    int Text_B_KeyPress(int keyAscii) { return toneKey(1, keyAscii); }
    int Text_C_KeyPress(int keyAscii) { return toneKey(2, keyAscii); }
    int Text_D_KeyPress(int keyAscii) { return toneKey(3, keyAscii); }
    void Text_A_LostFocus() { toneLeft(0); }
    void Text_B_LostFocus() { toneLeft(1); }
    void Text_C_LostFocus() { toneLeft(2); }
    void Text_D_LostFocus() { toneLeft(3); }

    void Command_read_Click() { exchange_.read(); }
    void Command_write_Click() { exchange_.write(); }
    void Command_def_Click() { twoToneDefaults(state_.image); }
    void Command_save_Click() { showFileDialog(files::FileDialogKind::SaveImage, false); }
    void Command_open_Click() { showFileDialog(files::FileDialogKind::OpenImage, false); }
    void Command_close_Click() { closeWindow(); }

protected:
    void refresh() override;
    void layoutContent(const QRect& area) override;
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* encodeFrame(editors::Controls& c);
    QGroupBox* decodeFrame(editors::Controls& c);
    void showTones(const ToneView& view);
    void durationChosen(int which, int index);
    int toneKey(int slot, int keyAscii) const;
    void toneLeft(int slot);
    void fitGrids();

    link::RegionExchange& exchange_;
    TwoToneEditing editing_;
    QWidget* content_ = nullptr;
    QStackedLayout* pages_ = nullptr;
    editors::FloatingGrid* encodeGrid_ = nullptr;
    editors::FloatingGrid* decodeGrid_ = nullptr;
    std::array<QComboBox*, kDurations> durations_{};
    QGroupBox* toneFrame_ = nullptr;
    std::array<QLineEdit*, kToneSlots> toneBoxes_{};
    QComboBox* resetTime_ = nullptr;
};

}  // namespace tarvo::signalling::twotone
