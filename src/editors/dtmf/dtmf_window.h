#pragma once

#include <QString>
#include <array>

#include "editors/dtmf/dtmf_editing.h"
#include "editors/editor_context.h"
#include "editors/kit/editor_frame.h"
#include "link/region_exchange.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tarvo::signalling {

// The DTMF editor `frm_dtmf`, an MDI child of the main window: the frames `Frame_Encode` (the
// 15 encode groups `Text_tx_Encode_<i>` and the send timing), `Frame_State` (`Check_RX`,
// `Check_TX`), `Frame_Decode` (the six command codes and the decoder settings) and
// `Frame_Ctrl` (`Check_Ctrl_En`, the control IDs `Text_MID`, `Text_SID` and their rights
// `Check_M_<n>`, `Check_S_<n>`), and the buttons `Command_read`, `Command_write`,
// `Command_def`, `Command_save`, `Command_open`, `Command_close`. The controls are a view of
// blocks 656..687; the rules live in dtmf_editing.h, the exchange is the region exchange of
// the DTMF plan.
class DtmfWindow : public editors::EditorFrame {
    Q_OBJECT
public:
    explicit DtmfWindow(const EditorContext& context);
    ~DtmfWindow() override;

    link::RegionExchange& exchange() { return exchange_; }

public slots:
    // The code boxes, by their position in the code box table: a change of the text, a typed
    // key (returns the key the box takes, 0 when it is discarded) and leaving the box.
    void Text_Change(int box, const QString& text);
    int Text_KeyPress(int box, int keyAscii);
    void Text_LostFocus(int box);
    // The check boxes: Check_Ctrl_En, and the rights and lock-out boxes by their position in
    // the bit box table.
    void Check_Ctrl_En_Click();
    void Check_Click(int box);
    // An entry chosen from a list, by the list's position in the list table.
    void Combo_Click(int list, int index);

    void Command_read_Click();
    void Command_write_Click();
    void Command_def_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();

protected:
    // Loads the image into the controls (normalising the region first).
    void refresh() override;
    void layoutContent(const QRect& area) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void show(const dtmf::DtmfView& view);
    void enableControlIds(bool on);

    link::RegionExchange& exchange_;
    QWidget* content_ = nullptr;
    std::array<QLineEdit*, dtmf::kCodeBoxes> codes_{};
    QCheckBox* controlEnable_ = nullptr;
    std::array<QCheckBox*, dtmf::kBitBoxes> checks_{};
    std::array<QComboBox*, dtmf::kListBoxes> lists_{};
};

}  // namespace tarvo::signalling
