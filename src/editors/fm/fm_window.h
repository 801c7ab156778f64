#pragma once

#include "editors/editor_context.h"
#include "editors/fm/fm_grid.h"
#include "editors/kit/editor_frame.h"
#include "editors/kit/floating_grid.h"
#include "editors/kit/grid_rows.h"
#include "link/region_exchange.h"

namespace tarvo::fm {

// The FM radio editor `frm_FM`, an MDI child of the main window: the grid `MSF_Chann` (a fixed
// header row and the 16 preset rows) with the floating text box `Text_Edit`, the buttons
// `Command_read`, `Command_Write`, `Command_Clear`, `Command_save`, `Command_open`,
// `Command_Close` and `Command_Def`, the progress bar `ProgressBar1` and the status text
// `Label_tr_count`. The grid is a view of blocks 768..783; the editing rules live in FmGrid,
// the exchange is the region exchange of the FM plan, and the grid's row menu (copy, cut,
// paste, insert, delete and move rows) is the kit's GridRows over the preset row rules.
class FmWindow : public editors::EditorFrame {
    Q_OBJECT
public:
    explicit FmWindow(const EditorContext& context);

    // Decodes the 16 presets from the image and shows them.
    void refreshGrid();

    // Selects the row (counted from 0), scrolls to it and puts the keyboard on the grid.
    void showRow(int row) override;

    const FmGrid& editing() const { return editing_; }
    link::RegionExchange& exchange() { return exchange_; }

public slots:
    void MSF_Chann_Click(int row, int column);
    void MSF_Chann_LeaveCell(int row, int column);
    void MSF_Chann_Scroll();

    void Command_read_Click();
    void Command_Write_Click();
    void Command_Clear_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_Close_Click();
    void Command_Def_Click();

protected:
    void refresh() override { refreshGrid(); }
    void layoutContent(const QRect& area) override;

private:
    link::RegionExchange& exchange_;
    FmGrid editing_;
    editors::FloatingGrid grid_;
    editors::GridRows rows_;
};

}  // namespace tarvo::fm
