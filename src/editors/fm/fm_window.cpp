/*
 * Hosts the FM preset editor. The widget grid shows FmGrid's cells and forwards its click,
 * leave-cell, scroll and text events to FmGrid. The buttons run reads and writes of the presets,
 * Clear, Default and the file dialogs, and each change to the grid's data is followed by a sync so
 * the widgets show it.
 */
#include "editors/fm/fm_window.h"

#include <QTableWidget>
#include <algorithm>
#include <memory>

#include "core/address_map.h"
#include "editors/fm/fm_plan.h"
#include "editors/fm/fm_rows.h"
#include "editors/fm/fm_texts.h"
#include "link/link_texts.h"
#include "ui/qt_text.h"

namespace tarvo::fm {

namespace {

// Width and height from the main window's (/ 1.45, / 1.8), centred in its client area.
constexpr editors::FrameSetup kFrame{"frm_FM", texts::kCaption, 1.45, 1.8};

}  // namespace

// grid_ wraps editing_'s GridEdit and rows_ wraps grid_'s table, so each needs the one before it
// built.
FmWindow::FmWindow(const EditorContext& context)
    : EditorFrame(context, kFrame,
                  std::make_unique<link::RegionExchange>(context.state, context.link, kPlan)),
      exchange_(static_cast<link::RegionExchange&>(transfer())),
      editing_(context.state),
      grid_(this, editing_.grid(), {"MSF_Chann", "Text_Edit"}, texts::kGridFormat,
            context.state.language,
            {.click = [this](int r, int c) { MSF_Chann_Click(r, c); },
             .leaveCell = [this](int r, int c) { MSF_Chann_LeaveCell(r, c); },
             .scroll = [this] { MSF_Chann_Scroll(); },
             .textChange = [this](const std::string& t) { editing_.setText(t); }}),
      rows_(grid_.table(), context.state, rowRules(), [this] { refreshGrid(); }) {
    addButtons({
        {"Command_read", texts::kRead, [this] { Command_read_Click(); }},
        {"Command_Write", texts::kWrite, [this] { Command_Write_Click(); }},
        {"Command_Clear", texts::kClear, [this] { Command_Clear_Click(); },
         editors::WhileBusy::ClearRefused, true, true},
        {"Command_save", texts::kSave, [this] { Command_save_Click(); },
         editors::WhileBusy::Refused},
        {"Command_open", texts::kOpen, [this] { Command_open_Click(); },
         editors::WhileBusy::Refused},
        {"Command_Close", texts::kClose, [this] { Command_Close_Click(); }},
        // Never refused: the factory presets go into the image even while an exchange runs.
        {"Command_Def", texts::kDefault, [this] { Command_Def_Click(); },
         editors::WhileBusy::Allowed, false, true},
    });
    watchBlocks(map::kFmFirstBlock, map::kFmLastBlock);
    grid_.synced = [this] { noteShown(); };
    // A completed read kept blocks 768..783: the grid shows them before the message.
    exchange_.loaded = [this] { refreshGrid(); };
    // The grid starts filled from the image as it is when the window opens.
    refreshGrid();
}

void FmWindow::layoutContent(const QRect& area) {
    // The grid shows all 16 presets and the whole of every column, centred: at least the
    // window's width / 2.25 wide, its rows fitted into the height above the buttons.
    constexpr int kTop = 6;
    const int height = area.height() - kTop;
    const QSize all = grid_.fitRows(height);
    // Example: a fitted width of 400 in a 1000-wide window gives max(400, 444) = 444; in a
    // 600-wide area the grid starts at (600 - 444) / 2 = 78.
    const int width = std::max(all.width(), static_cast<int>(this->width() / 2.25));
    grid_.table()->setGeometry(std::max(0, (area.width() - width) / 2), area.top() + kTop, width,
                               std::min(all.height(), height));
    grid_.fillWidth();
    // Synced after the geometry changes, so an open text box moves with its cell.
    grid_.sync();
}

void FmWindow::refreshGrid() {
    // The open text box is dropped, not committed; then every row is redrawn and the widgets
    // follow.
    editing_.refresh();
    grid_.sync();
}

void FmWindow::showRow(int row) {
    // An open text box commits before the cursor moves; focus then goes to the table so keys act
    // on it.
    editing_.goToRow(row);
    grid_.sync();
    grid_.table()->setFocus();
}

// --- grid events ----------------------------------------------------------------------------

void FmWindow::MSF_Chann_Click(int row, int column) {
    editing_.click(row, column);
}

// The row and column are unused because FmGrid commits to the cell the box was opened on.
void FmWindow::MSF_Chann_LeaveCell(int /*row*/, int /*column*/) {
    editing_.leaveCell();
}

void FmWindow::MSF_Chann_Scroll() {
    editing_.scroll();
}

// --- buttons --------------------------------------------------------------------------------

void FmWindow::Command_read_Click() {
    exchange_.read();
}

void FmWindow::Command_Write_Click() {
    exchange_.write();
}

void FmWindow::Command_Clear_Click() {
    // Every byte of the 16 preset blocks becomes 0, and the grid is redrawn.
    editing_.clear();
}

void FmWindow::Command_save_Click() {
    showFileDialog(files::FileDialogKind::SaveImage, true);
}

void FmWindow::Command_open_Click() {
    showFileDialog(files::FileDialogKind::OpenImage, true);
}

void FmWindow::Command_Close_Click() {
    closeWindow();
}

void FmWindow::Command_Def_Click() {
    // The factory presets replace all sixteen blocks, and then the grid is redrawn.
    editing_.loadDefaults();
}

}  // namespace tarvo::fm
