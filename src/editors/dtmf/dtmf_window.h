#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "editors/dtmf/dtmf_controls.h"
#include "editors/dtmf/dtmf_defaults.h"
#include "editors/editor_context.h"
#include "editors/kit/editor_frame.h"
#include "link/region_exchange.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tarvo::signalling {

// The DTMF editor `frm_dtmf`, an MDI child of the main window: the frames `Frame_Encode`,
// `Frame_Decode`, `Frame_Ctrl` and `Frame_State` (dtmf_frames.cpp) and the buttons. The controls
// are a view of blocks 656..687; the rules live in dtmf_editing.h, the exchange is the region
// exchange of the DTMF plan.
class DtmfWindow : public editors::EditorFrame {
    Q_OBJECT
public:
    explicit DtmfWindow(const EditorContext& context);

    link::RegionExchange& exchange() { return exchange_; }

public slots:
    // The code boxes, by their position in the code box table: a change of the text, a typed
    // key (returns the key the box takes, 0 when it is discarded) and leaving the box.
    void Text_Change(int box, const QString& text);
    int Text_KeyPress(int box, int keyAscii);
    void Text_LostFocus(int) {
        refresh();
        noteShown();
    }
    // The check boxes: Check_Ctrl_En, and the rights and lock-out boxes by their position in
    // the bit box table; an entry chosen from a list, by the list's position in the list table.
    void Check_Ctrl_En_Click();
    void Check_Click(int box);
    void Combo_Click(int list, int index);

    void Command_read_Click() { exchange_.read(); }
    void Command_write_Click() { exchange_.write(); }
    void Command_def_Click() { dtmfDefaults(state_.image); }
    void Command_save_Click() { showFileDialog(files::FileDialogKind::SaveImage, false); }
    void Command_open_Click() { showFileDialog(files::FileDialogKind::OpenImage, false); }
    void Command_close_Click() { closeWindow(); }

protected:
    // Loads the image into the controls (normalising the region first).
    void refresh() override;
    void layoutContent(const QRect& area) override;

private:
    // A label and the code box or list it names.
    struct Labelled {
        const char* label;
        const Bilingual& caption;
        const char* control;
    };
    QGroupBox* encodeFrame();
    QGroupBox* decodeFrame();
    QGroupBox* controlFrame();
    void place(QGroupBox* frame, int top, int perRow, int span,
               std::initializer_list<Labelled> rows);
    QWidget* rightsRow(QWidget* parent, const char* rights, const Bilingual& id,
                       const std::array<QLabel*, 2>& heads);
    QWidget* control(QWidget* parent, std::string_view name, int index, const Bilingual& caption);
    // Enables the controls of the two control IDs: Text_MID, Text_SID and their rights.
    void enableControlIds(bool on) {
        for (QWidget* control : controlIds_)
            control->setEnabled(on);
    }

    link::RegionExchange& exchange_;
    QWidget* content_ = nullptr;
    std::array<QLineEdit*, dtmf::kCodeBoxes> codes_{};
    QCheckBox* controlEnable_ = nullptr;
    std::array<QCheckBox*, dtmf::kBitBoxes> checks_{};
    std::array<QComboBox*, dtmf::kListBoxes> lists_{};
    std::vector<QWidget*> controlIds_;
};

}  // namespace tarvo::signalling
