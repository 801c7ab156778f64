/*
 * Builds and runs the channel editor window. The constructor gives the frame a ChannelExchange,
 * wires each grid and floating-editor event to a handler, adds the buttons and watches the channel
 * and name blocks. The handlers stay thin: grid and editor events go to the ChannelEditing state,
 * and Read and Write go to the exchange. Most display changes end in grid_.sync(), which brings
 * the widgets in line with that state.
 */
#include "editors/channels/channel_window.h"

#include <QTableWidget>

#include "core/app_state.h"
#include "editors/channels/channel_defaults.h"
#include "editors/channels/channel_rows.h"
#include "editors/channels/channel_texts.h"
#include "link/link_texts.h"
#include "ui/keys.h"
#include "ui/qt_text.h"

namespace tarvo::channels {

namespace {

// Width and height from the main window's (/ 1.06, / 1.26), centred in its client area.
constexpr editors::FrameSetup kFrame{"frm_chann", texts::kCaption, 1.06, 1.26};

}  // namespace

// The cast holds because the frame was just given a ChannelExchange, and the base is built before
// any member. Members are built in declaration order: editing_ must precede grid_, which reads
// editing_.grid(), and grid_ must precede rows_, which takes grid_.table(). Reordering the
// declarations in the header breaks this.
ChannelEditorWindow::ChannelEditorWindow(const EditorContext& context)
    : EditorFrame(context, kFrame, std::make_unique<ChannelExchange>(context.state, context.link)),
      exchange_(static_cast<ChannelExchange&>(transfer())),
      editing_(context.state),
      grid_(this, editing_.grid(), {"MSF_Chann", "Text_Edit", "Combo_edit"}, texts::kGridFormat,
            context.state.language,
            {.click = [this](int r, int c) { MSF_Chann_Click(r, c); },
             .leaveCell = [this](int r, int c) { MSF_Chann_LeaveCell(r, c); },
             .scroll = [this] { MSF_Chann_Scroll(); },
             .textKeyPress = [this](int key) { return Text_Edit_KeyPress(key); },
             .textChange = [this](const std::string& t) { editing_.setTextBoxText(t); },
             .listClick = [this](int index) { Combo_edit_Click(index); },
             .listKeyPress = [this](int key) { return Combo_edit_KeyPress(key); },
             .listChange = [this](const std::string& t) { Combo_edit_Change(t); },
             .listGotFocus = [this] { Combo_edit_GotFocus(); }}),
      rows_(grid_.table(), context.state, rowRules(), [this] { refreshGrid(); }) {
    // Clear is refused while busy under its own ClearRefused rule, Save and Open are refused, and
    // Default is allowed; Read, Write and Close keep the kit's defaults.
    addButtons({
        {"Command_read", texts::kRead, [this] { Command_read_Click(); }},
        {"Command_write", texts::kWrite, [this] { Command_write_Click(); }},
        {"Command_Clear", texts::kClear, [this] { Command_Clear_Click(); },
         editors::WhileBusy::ClearRefused, true, true},
        // Default goes into the image even while an exchange runs.
        {"Command_def", texts::kDefault, [this] { Command_def_Click(); },
         editors::WhileBusy::Allowed, false, true},
        {"Command_save", texts::kSave, [this] { Command_save_Click(); },
         editors::WhileBusy::Refused},
        {"Command_open", texts::kOpen, [this] { Command_open_Click(); },
         editors::WhileBusy::Refused},
        {"Command_close", texts::kClose, [this] { Command_close_Click(); }},
    });
    // A row is decoded from both its channel record and its name record, so both block ranges,
    // rows 0 through kRows - 1, are watched.
    watchBlocks(channelBlock(0), channelBlock(kRows - 1));
    watchBlocks(nameBlock(0), nameBlock(kRows - 1));
    grid_.synced = [this] { noteShown(); };

    exchange_.loaded = [this](const RadioNames& names) {
        // The decode in refreshGrid comes before showRadioNames so that it does not replace the
        // names just read from the radio; sync then puts them on screen.
        refreshGrid();
        editing_.showRadioNames(names);
        grid_.sync();
        // The next refresh spells the names with the grid's own rule again.
        markRefreshDue();
    };
    refreshGrid();
}

void ChannelEditorWindow::layoutContent(const QRect& area) {
    // The grid takes the inner width / 1.02, centred.
    const int gridWidth = static_cast<int>(area.width() / 1.02);
    // Example: an inner width of 1020 gives a grid 1000 wide at x 10. The grid starts 6 below the
    // area's top and is 6 shorter, so its bottom meets the area's; sync then brings the grid's
    // widgets in line with its new place.
    grid_.table()->setGeometry((area.width() - gridWidth) / 2, area.top() + 6, gridWidth,
                               area.height() - 6);
    grid_.sync();
}

void ChannelEditorWindow::refreshGrid() {
    editing_.refresh();
    grid_.sync();
}

void ChannelEditorWindow::showRow(int row) {
    editing_.goToRow(row);
    grid_.sync();
    grid_.table()->setFocus();
}

// --- grid and editor events -----------------------------------------------------------------

void ChannelEditorWindow::MSF_Chann_Click(int row, int column) {
    editing_.openEditor(row, column);
}

void ChannelEditorWindow::MSF_Chann_LeaveCell(int row, int column) {
    editing_.leaveCell(row, column);
}

void ChannelEditorWindow::MSF_Chann_Scroll() {
    editing_.scroll();
}

// Enter commits the text box and is swallowed by returning 0; every other key passes through
// unchanged.
int ChannelEditorWindow::Text_Edit_KeyPress(int keyAscii) {
    if (keyAscii != kEnter) return keyAscii;
    editing_.textBoxEnter();
    return 0;
}

void ChannelEditorWindow::Combo_edit_Click(int index) {
    editing_.pickListItem(index);
}

int ChannelEditorWindow::Combo_edit_KeyPress(int keyAscii) {
    return editing_.listKey(keyAscii);
}

void ChannelEditorWindow::Combo_edit_Change(const std::string& text) {
    editing_.listTextChanged(text);
}

void ChannelEditorWindow::Combo_edit_GotFocus() {
    editing_.listGotFocus();
}

// --- buttons --------------------------------------------------------------------------------

void ChannelEditorWindow::Command_read_Click() {
    exchange_.read();
}

void ChannelEditorWindow::Command_write_Click() {
    exchange_.write();
}

void ChannelEditorWindow::Command_Clear_Click() {
    editing_.clearAll();
}

void ChannelEditorWindow::Command_def_Click() {
    // Only the shared image is changed here; this handler does not touch the grid itself.
    loadFactoryChannels(state_.image);
}

void ChannelEditorWindow::Command_save_Click() {
    showFileDialog(files::FileDialogKind::SaveImage, false);
}

void ChannelEditorWindow::Command_open_Click() {
    showFileDialog(files::FileDialogKind::OpenImage, false);
}

void ChannelEditorWindow::Command_close_Click() {
    closeWindow();
}

}  // namespace tarvo::channels
