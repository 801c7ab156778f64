#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include "core/app_state.h"
#include "editors/compare/differences.h"
#include "editors/editor_context.h"
#include "link/exchange_engine.h"
#include "link/port_slots.h"
#include "shell/connection_attempt.h"
#include "shell/editor_registry.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

namespace tarvo::files::ui {
class FileDialogs;
}
namespace tarvo::link::ui {
class Form_Comm_Read;
class Form_Comm_Write;
}  // namespace tarvo::link::ui

namespace tarvo::shell {

class Form_setup;
class ChannelListTools;
class PrintTools;
class SafetyTools;
class SettingsStore;

// The main window `MDImain`: the frame of the application. It holds the editors as child
// windows in its MDI area, carries the menu bar, the toolbar `Toolbar1` and the 11-panel status
// bar `StatusBar1`, runs the start-up sequence when it is first shown, and polls the radio for
// its identity on its own port control `MSC` (an exchange engine with its three timers).
// Messages go through the state's prompt service; ports and timers come from `link`, so the
// window runs on real ports or on a virtual line alike.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(AppState& state, link::LinkServices& link,
               link::PortSlots portSlots = link::PortSlots(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Makes an editor available: its menu entry and toolbar button become selectable.
    void registerEditor(EditorId id, EditorFactory factory);
    // The open editor window, or nullptr.
    QWidget* editor(EditorId id) const { return editors_.current(id); }

    // Where the start-up sequence takes the screen size from (the window's screen by default).
    void setScreenSizeSource(std::function<QSize()> source) { screenSize_ = std::move(source); }

    // Keeps the settings in `store` (loaded before the window is made): the safety net's, the
    // port chosen last, the folder of the last file dialog.
    void setSettingsStore(const SettingsStore* store);
    // The safety net and the "工具" / "Tools" menu's work.
    SafetyTools& tools() { return *tools_; }
    // The channel list import and export entries.
    ChannelListTools& channelLists() { return *channelLists_; }
    // Opens the editor that shows `place`, at its row.
    void openAt(compare::Place place);

    AppState& state() { return state_; }
    files::ui::FileDialogs& fileDialogs() { return *fileDialogs_; }
    // The identity poll's exchange (the port control `MSC` and timers `Timer1`..`Timer3`).
    link::ExchangeEngine& MSC() { return MSC_; }
    // Status panel 1..11.
    QLabel* panel(int number) const;

    // The port setup dialog's part: empties the value panels 2, 4, 6, 8, 10.
    void clearValuePanels();
    // Opens the main window's port on the application's port number (and closes it again);
    // when it cannot be opened, the port message. Stops a poll that is running.
    bool tryPort();
    // Starts the identity poll: closes the port if it is open, 3 retries, wake-up.
    void startIdentityPoll();
    const ConnectionAttempt& lastAttempt() const { return attempt_; }

signals:
    // The start-up sequence has run.
    void loaded();

public slots:
    // The start-up sequence; runs once, when the window is first shown.
    void MDIForm_Load();

    void File_Open_Click();
    void File_saveas_Click();
    void File_exit_Click();
    void fm_chann_edit_Click();
    void chann_edit_Click();
    void sys_edit_Click();
    void Sig_dtmf_Click();
    void Sig_2tone_Click();
    void Sig_5tone_Click();
    void frm_adj_Click();
    void Prog_read_Click();
    void Prog_write_Click();
    void proc_setup_Click();
    void Language_chn_Click();
    void Language_eng_Click();
    // The Edit menu: the last step taken back, or the step taken back last done again.
    void Edit_undo_Click();
    void Edit_redo_Click();
    void Menu_Exit_Click();
    // A toolbar button by its key; unknown keys do nothing.
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void connectEntries();
    QAction* entry(std::string_view name) const;
    QAction* toolbarButton(std::string_view key) const;

    void layoutStatusBar(QSize screen);
    // Check marks, captions, label panels, panel 11, title and tooltips in the current
    // language; start-up writes the start-up captions.
    void showLanguage(bool startup);
    void switchLanguage(Language language);
    // The Edit menu's entries name the steps an undo and a redo would take, in the current
    // language, and can be chosen only when there is one.
    void showHistory();
    int searchPort();
    void showStatus();
    void enableEditorEntries();
    void closeChannelsThenOpen(EditorId id);
    void openReadDialog();
    void openWriteDialog();
    void openImageDialog(bool save);
    bool closeChildren();

    AppState& state_;
    link::LinkServices& link_;
    link::PortSlots slots_;
    link::ExchangeEngine MSC_;
    std::function<QSize()> screenSize_;

    QMdiArea* mdi_ = nullptr;
    std::unique_ptr<files::ui::FileDialogs> fileDialogs_;
    EditorContext context_;
    EditorRegistry editors_;
    SafetyTools* tools_ = nullptr;
    ChannelListTools* channelLists_ = nullptr;
    PrintTools* printTools_ = nullptr;

    std::map<std::string_view, QAction*> entries_;
    std::map<std::string_view, QAction*> buttons_;
    std::array<QLabel*, 11> panels_{};

    QPointer<link::ui::Form_Comm_Read> readDialog_;
    QPointer<link::ui::Form_Comm_Write> writeDialog_;
    QPointer<Form_setup> setupDialog_;

    Signal<>::Connection identityConnection_;
    Signal<>::Connection faultConnection_;
    Signal<>::Connection historyConnection_;
    bool loadStarted_ = false;
    ConnectionAttempt attempt_;
};

}  // namespace tarvo::shell
