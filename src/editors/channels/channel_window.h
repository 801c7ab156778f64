#pragma once

#include "editors/channels/channel_editing.h"
#include "editors/channels/channel_exchange.h"
#include "editors/editor_context.h"
#include "editors/kit/editor_frame.h"
#include "editors/kit/floating_grid.h"
#include "editors/kit/grid_rows.h"

namespace tarvo::channels {

// The channel editor `frm_chann`, an MDI child of the main window: the grid `MSF_Chann` (a
// fixed header row and the 200 channel rows), the floating editors `Text_Edit` and
// `Combo_edit` laid over a cell, the buttons `Command_read`, `Command_write`, `Command_Clear`,
// `Command_def`, `Command_save`, `Command_open` and `Command_close`, the progress bar
// `ProgressBar1` and the status text `Label_tr_count`. The grid is a view of the image; the
// editing rules and the radio exchange live in ChannelEditing and ChannelExchange, and the
// grid's row menu (copy, cut, paste, insert, delete, move and fill down rows) is the kit's
// GridRows over the channel row rules.
class ChannelEditorWindow : public editors::EditorFrame {
    Q_OBJECT
public:
    explicit ChannelEditorWindow(const EditorContext& context);

    // Decodes all 200 rows from the image and shows them.
    void refreshGrid();
    // Brings the grid's widgets in line with the editing state (after a handler called
    // directly rather than through the widgets).
    void syncGrid() { grid_.sync(); }

    // Selects the row (counted from 0), scrolls to it and puts the keyboard on the grid.
    void showRow(int row) override;

    const ChannelEditing& editing() const { return editing_; }
    ChannelExchange& exchange() { return exchange_; }

public slots:
    void MSF_Chann_Click(int row, int column);
    void MSF_Chann_LeaveCell(int row, int column);
    void MSF_Chann_Scroll();
    // Returns the key the text box takes (0: discarded).
    int Text_Edit_KeyPress(int keyAscii);
    void Combo_edit_Click(int index);
    // Returns the key the list takes (0: discarded).
    int Combo_edit_KeyPress(int keyAscii);
    void Combo_edit_Change(const std::string& text);
    void Combo_edit_GotFocus();

    void Command_read_Click();
    void Command_write_Click();
    void Command_Clear_Click();
    void Command_def_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();

protected:
    void refresh() override { refreshGrid(); }
    void layoutContent(const QRect& area) override;

private:
    ChannelExchange& exchange_;
    ChannelEditing editing_;
    editors::FloatingGrid grid_;
    editors::GridRows rows_;
};

}  // namespace tarvo::channels
