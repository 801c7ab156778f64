#pragma once

#include <QString>
#include <array>

#include "core/signal.h"
#include "editors/editor_context.h"
#include "editors/kit/editor_frame.h"
#include "editors/options/identity_codes.h"
#include "editors/options/option_lists.h"
#include "editors/options/vfo_settings.h"
#include "link/region_exchange.h"

class QComboBox;
class QLineEdit;

namespace tarvo::options {

// The controls of one frequency-mode group (`Frame_A` or `Frame_B`).
struct GroupControls {
    QLineEdit* frequency = nullptr;
    QComboBox* band = nullptr;
    QLineEdit* range = nullptr;
    QComboBox* offset = nullptr;
    std::array<QComboBox*, 2> tones{};
    std::array<QComboBox*, kVfoLists> lists{};
};

// The options editor `frm_option`, an MDI child of the main window: the 27 list settings, the
// band A and band B frequency-mode groups, the power-on message lines `Text_PON_MSG_U` and
// `Text_PON_MSG_D`, the codes `Text_ANI`, `Text_PttId_Begin` and `Text_PttId_End`, and the
// buttons `Command_read`, `Command_write`, `Command_def`, `Command_Save`, `Command_Open`,
// `Command_close`. The controls are a view of blocks 224..243; the rules live in
// option_lists.h, vfo_settings.h and identity_codes.h, the exchange is the region exchange of
// the options plan. Every handler hangs on a user action; showing the image stores only what
// decoding names (list clamps, the message lines and codes, a band change).
class OptionsWindow : public editors::EditorFrame {
    Q_OBJECT
public:
    explicit OptionsWindow(const EditorContext& context);
    ~OptionsWindow() override;

    link::RegionExchange& exchange() { return exchange_; }

public slots:
    // An entry chosen in one of the 27 lists, by its position in the setting table.
    void Combo_Setting_Click(int setting, int index);

    // The frequency-mode groups.
    int Text_Freq_KeyPress(Group group, int keyAscii);
    void Text_Freq_Change(Group group);
    void Text_Freq_LostFocus(Group group);
    void Combo_Band_Click(Group group, int index);
    void Combo_Offset_Click(Group group, int index);
    void Combo_Tone_Click(Group group, ToneKind kind, int index);
    void Combo_Vfo_Click(Group group, VfoList list, int index);

    // The power-on message lines and the codes.
    int Text_PON_MSG_KeyPress(MessageLine line, int keyAscii);
    void Text_PON_MSG_Change(MessageLine line);
    void Text_PON_MSG_LostFocus(MessageLine line);
    int Text_Code_KeyPress(CodeField field, int keyAscii);
    void Text_Code_Change(CodeField field);
    void Text_ANI_LostFocus();

    void Command_read_Click();
    void Command_write_Click();
    void Command_def_Click();
    void Command_Save_Click();
    void Command_Open_Click();
    void Command_close_Click();

protected:
    // Opt_Decode: the 27 lists, the message lines and codes, then both groups.
    void refresh() override;
    void layoutContent(const QRect& area) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Opt_Decode itself, inside an action.
    void decode();
    void showGroup(Group group, const VfoView& view);
    void showField(Group group, const FieldResult& result);
    GroupControls& controls(Group group) { return groups_[group == Group::A ? 0 : 1]; }
    // Runs a user action once: an action that shows a message (which may give the activation
    // back, or move the focus) does not run again inside itself, nor does the decode.
    template <class Action>
    void act(Action&& action);

    link::RegionExchange& exchange_;
    VfoEditing vfo_;
    QWidget* content_ = nullptr;
    std::array<QComboBox*, kListSettings> settings_{};
    std::array<GroupControls, 2> groups_{};
    std::array<QLineEdit*, 2> lines_{};
    std::array<QLineEdit*, 3> codes_{};
    bool acting_ = false;
    Signal<>::Connection identity_;
};

}  // namespace tarvo::options
