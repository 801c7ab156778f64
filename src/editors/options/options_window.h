#pragma once

#include <QLineEdit>
#include <array>

#include "core/signal.h"
#include "editors/editor_context.h"
#include "editors/kit/editor_frame.h"
#include "editors/options/identity_codes.h"
#include "editors/options/option_defaults.h"
#include "editors/options/option_lists.h"
#include "editors/options/vfo_panel.h"
#include "link/region_exchange.h"
#include "ui/qt_text.h"

class QComboBox;

namespace tarvo::options {

// The options editor `frm_option`, an MDI child of the main window: the 27 list settings, the
// band A and band B frequency-mode groups (a VfoPanel each), the power-on message lines
// `Text_PON_MSG_U` and `Text_PON_MSG_D`, the codes `Text_ANI`, `Text_PttId_Begin` and
// `Text_PttId_End`, and the buttons `Command_read`, `Command_write`, `Command_def`,
// `Command_Save`, `Command_Open`, `Command_close`. The controls are a view of blocks 224..243;
// the rules live in option_lists.h, vfo_settings.h and identity_codes.h, the exchange is the
// region exchange of the options plan. Every handler hangs on a user action; showing the image
// stores only what decoding names (list clamps, the message lines and codes, a band change).
class OptionsWindow : public editors::EditorFrame {
    Q_OBJECT
public:
    explicit OptionsWindow(const EditorContext& context);

    link::RegionExchange& exchange() { return exchange_; }

    // An entry chosen in one of the 27 lists, by its position in the setting table.
    void Combo_Setting_Click(int setting, int index);
    // The power-on message lines and the codes.
    int Text_PON_MSG_KeyPress(MessageLine l, int key) {
        return messageKeyAccepted(ui::str(line(l)->text())) ? key : 0;
    }
    void Text_PON_MSG_Change(MessageLine line);
    void Text_PON_MSG_LostFocus(MessageLine line);
    int Text_Code_KeyPress(CodeField f, int key) {
        return codeKeyAccepted(ui::str(code(f)->text())) ? key : 0;
    }
    void Text_Code_Change(CodeField field);
    void Text_ANI_LostFocus();

    void Command_read_Click() { exchange_.read(); }
    void Command_write_Click() { exchange_.write(); }
    void Command_def_Click() { Opt_Defaults(state_.image, DefaultsMode::Button); }
    void Command_Save_Click() { showFileDialog(files::FileDialogKind::SaveImage, true); }
    void Command_Open_Click() { showFileDialog(files::FileDialogKind::OpenImage, false); }
    void Command_close_Click() { closeWindow(); }

protected:
    // Opt_Decode, unless a user action runs (it shows the image itself when it is done).
    void refresh() override;
    void layoutContent(const QRect& area) override { content_->setGeometry(area); }

private:
    QWidget* buildSettings();
    VfoModels vfoModels();
    QWidget* buildIdentity();
    // Opt_Decode itself: the 27 lists, the message lines and codes, then both groups.
    void decode();
    // A user's edit, run once (FieldHooks::act); the window then notes what it shows.
    template <class Action>
    void act(Action&& action);
    QLineEdit* line(MessageLine l) const { return lines_[l == MessageLine::Upper ? 0 : 1]; }
    QLineEdit* code(CodeField f) const { return codes_[static_cast<std::size_t>(f)]; }

    link::RegionExchange& exchange_;
    VfoEditing vfo_;
    QWidget* content_ = nullptr;
    std::array<QComboBox*, kListSettings> settings_{};
    std::array<VfoPanel*, 2> groups_{};
    std::array<QLineEdit*, 2> lines_{};
    std::array<QLineEdit*, 3> codes_{};
    Signal<>::Connection identity_;
};

}  // namespace tarvo::options
