#pragma once

#include <array>
#include <string>

#include "editors/editor_context.h"
#include "editors/kit/editor_frame.h"
#include "editors/kit/floating_grid.h"
#include "editors/two_tone/two_tone_editing.h"
#include "link/region_exchange.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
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
    ~TwoToneWindow() override;

    const TwoToneEditing& editing() const { return editing_; }
    link::RegionExchange& exchange() { return exchange_; }

public slots:
    void TabStrip1_Click(int index);

    void MSF_Encode_Click(int row, int column);
    void MSF_Encode_LeaveCell(int row, int column);
    void MSF_Encode_Scroll();
    // Returns the key the box takes (0: discarded).
    int Text_Encode_KeyPress(int keyAscii);
    void Text_Encode_Change(const std::string& text);
    void Combo_enc_ys1_Click(int index);
    void Combo_enc_ys2_Click(int index);
    void Combo_enc_ys3_Click(int index);

    void MSF_Decode_Click(int row, int column);
    void MSF_Decode_DblClick(int row, int column);
    void MSF_Decode_LeaveCell(int row, int column);
    void MSF_Decode_Scroll();
    void Combo_Decode_Click(int index);
    void Combo_Dec_Res_Time_Click(int index);

    // Return the key the box takes (0: discarded).
    int Text_A_KeyPress(int keyAscii);
    int Text_B_KeyPress(int keyAscii);
    int Text_C_KeyPress(int keyAscii);
    int Text_D_KeyPress(int keyAscii);
    void Text_A_LostFocus();
    void Text_B_LostFocus();
    void Text_C_LostFocus();
    void Text_D_LostFocus();

    void Command_read_Click();
    void Command_write_Click();
    void Command_def_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();

protected:
    void refresh() override;
    void layoutContent(const QRect& area) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEncodeFrame();
    void buildDecodeFrame();
    void showTones(const ToneView& view);
    int toneKey(int slot, int keyAscii) const;
    void toneLeft(int slot);

    link::RegionExchange& exchange_;
    TwoToneEditing editing_;
    QTabBar* tabs_ = nullptr;
    QGroupBox* encodeFrame_ = nullptr;
    QGroupBox* decodeFrame_ = nullptr;
    editors::FloatingGrid* encodeGrid_ = nullptr;
    editors::FloatingGrid* decodeGrid_ = nullptr;
    std::array<QLabel*, kDurations> durationLabels_{};
    std::array<QComboBox*, kDurations> durations_{};
    QGroupBox* toneFrame_ = nullptr;
    std::array<QLabel*, kToneSlots> toneLabels_{};
    std::array<QLineEdit*, kToneSlots> toneBoxes_{};
    QLabel* resetLabel_ = nullptr;
    QComboBox* resetTime_ = nullptr;
};

}  // namespace tarvo::signalling::twotone
