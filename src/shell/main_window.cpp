/*
 * Builds and runs the application's main frame. The constructor creates the MDI area, the file
 * dialogs, the editor registry and the tool objects. It then builds the menus from the menu tree,
 * the toolbar from the toolbar keys and the status panels, and wires the menu actions to slots by
 * entry name. Start-up runs once, queued after the first show: it sizes the panels, writes the
 * captions, picks a port, starts the identity poll and fills the start-up image. The engine's
 * hooks and the state's signals keep the status panels and the Edit menu current. Closing asks
 * every exchanging child first and stays open if one refuses.
 */
#include "shell/main_window.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "editors/factory_image.h"
#include "editors/kit/editor_frame.h"
#include "editors/kit/field_hooks.h"
#include "editors/regions/region.h"
#include "files/ui/file_dialog.h"
#include "link/link_texts.h"
#include "link/ui/comm_dialogs.h"
#include "shell/channel_list_dialog.h"
#include "shell/form_setup.h"
#include "shell/menu_keyboard.h"
#include "shell/print_tools.h"
#include "shell/safety_tools.h"
#include "shell/shell_texts.h"
#include "ui/exchanging.h"
#include "ui/qt_text.h"
#include "ui/window_geometry.h"

namespace tarvo::shell {

using ui::qs;

namespace {

// A status bar panel: its width is a share of the screen width, set once at start-up. It asks
// for that width and gives way when the bar is narrower, so it never widens the window.
class StatusPanel : public QLabel {
public:
    using QLabel::QLabel;
    // Stores the width and asks the layout to query sizeHint again; without updateGeometry the bar
    // would keep its old width.
    void setPanelWidth(int width) {
        width_ = width;
        updateGeometry();
    }
    // The preferred width is the stored share and the height is the label's own, so a panel asks
    // for width 0 until layoutStatusBar sets its share.
    QSize sizeHint() const override { return {width_, QLabel::sizeHint().height()}; }
    // A minimum width of 0 lets the bar squeeze the panel below its share instead of forcing the
    // window wider.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

private:
    int width_ = 0;
};

// The menu entry and toolbar button of each editor.
struct EditorEntry {
    EditorId id;
    std::string_view menu;
    std::string_view button;  // empty: no toolbar button
};
// Drives enableEditorEntries: each menu entry, and its button where one is named, is enabled only
// while the registry has that editor. Fm, TwoTone, FiveTone and Adjust have menu entries only.
constexpr std::array<EditorEntry, 7> kEditorEntries = {{
    {EditorId::Channels, "chann_edit", "edit_chann"},
    {EditorId::Options, "sys_edit", "edit_option"},
    {EditorId::Fm, "fm_chann_edit", ""},
    {EditorId::Dtmf, "Sig_dtmf", "edit_dtmf"},
    {EditorId::TwoTone, "Sig_2tone", ""},
    {EditorId::FiveTone, "Sig_5tone", ""},
    {EditorId::Adjust, "frm_adj", ""},
}};

// Maps a toolbar key to a standard style icon; any key not listed here, "exit" included, gets the
// close-button icon.
QStyle::StandardPixmap toolbarIcon(std::string_view key) {
    if (key == "open") return QStyle::SP_DialogOpenButton;
    if (key == "save") return QStyle::SP_DialogSaveButton;
    if (key == "edit_option") return QStyle::SP_FileDialogDetailedView;
    if (key == "edit_chann") return QStyle::SP_FileDialogListView;
    if (key == "edit_dtmf") return QStyle::SP_FileDialogContentsView;
    if (key == "read") return QStyle::SP_ArrowDown;
    if (key == "write") return QStyle::SP_ArrowUp;
    return QStyle::SP_DialogCloseButton;
}

// The screen sizes below which start-up advises 1024 x 768, in twips.
constexpr int kAdviseBelowHeightTwips = 11500;
// MDIForm_Load multiplies the screen's pixel size by ui::kTwipsPerPixel; the advice shows when
// either the height or the width falls below its limit.
constexpr int kAdviseBelowWidthTwips = 15300;

}  // namespace

MainWindow::MainWindow(AppState& state, link::LinkServices& link, link::PortSlots portSlots,
                       QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      link_(link),
      slots_(std::move(portSlots)),
      MSC_(state, link),
      screenSize_([this] { return screen() != nullptr ? screen()->size() : QSize(1024, 768); }),
      mdi_(new QMdiArea(this)),
      fileDialogs_(std::make_unique<files::ui::FileDialogs>(state, this)),
      context_{state, link, *fileDialogs_, this},
      editors_(*mdi_, context_) {
    setObjectName(QStringLiteral("MDImain"));
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(mdi_);
    // The callback lets a compare result open the editor at its place; tools_ must exist before
    // editors_.created can fire and before connectEntries wires its slots.
    tools_ = new SafetyTools(state_, link_, *fileDialogs_, this,
                             [this](compare::Place place) { openAt(place); });
    channelLists_ = new ChannelListTools(state_, this);
    // Every editor's own exchange runs under the safety net.
    editors_.created = [this](QWidget* editor, EditorId id) {
        // An editor that is not an EditorFrame is created without a guard; a frame's transfer is
        // guarded for the region its editor id maps to.
        if (auto* frame = dynamic_cast<editors::EditorFrame*>(editor))
            tools_->net().guard(frame->transfer(), regions::regionOf(id));
    };
    // This order is required: connectEntries and enableEditorEntries look actions and buttons up
    // by name, and the map's at() throws for a name that is not yet built.
    buildMenus();
    buildToolbar();
    buildStatusBar();
    connectEntries();
    enableEditorEntries();

    // A poll answer marks the attempt answered and checks the editor entries again.
    MSC_.hooks.done = [this] {
        attempt_.outcome = ConnectionAttempt::Outcome::Answered;
        enableEditorEntries();
    };
    // On no answer, panel 3 gets the status label and panel 4 the fault text, over the serial
    // number shown there.
    MSC_.hooks.failed = [this] {
        attempt_.outcome = ConnectionAttempt::Outcome::NoAnswer;
        panel(3)->setText(qs(link::texts::kStatLabel, state_.language));
        panel(4)->setText(qs(link::texts::kLinkFault, state_.language));
    };
    // A retry goes back to opening the port, which another window may hold meanwhile.
    MSC_.hooks.retryPortError = [this] {
        // Records the retry as a port failure with the engine's error before the port message
        // shows.
        attempt_ = {state_.portNumber, ConnectionAttempt::Outcome::PortFailed, MSC_.portError()};
        state_.show(link::texts::kPortErrorMessage);
    };

    // Every accepted identity, in whichever window, shows in the status bar.
    identityConnection_ = state_.identityPublished.connect([this] { showStatus(); });
    faultConnection_ = state_.linkFault.connect(
        [this] { panel(2)->setText(qs(link::texts::kLinkFault, state_.language)); });
    historyConnection_ = state_.historyChanged.connect([this] { showHistory(); });
    // Fills the undo and redo captions once now, before any history change is signalled.
    showHistory();
}

MainWindow::~MainWindow() {
    // The poll is cancelled before the sub-windows and dialogs are deleted.
    MSC_.cancel();
    // The children go before the services they were given.
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        delete window;
    }
    // data() is null once a dialog has been deleted, for example by WA_DeleteOnClose when it
    // closed, and deleting null does nothing.
    delete readDialog_.data();
    delete writeDialog_.data();
    delete setupDialog_.data();
}

// --- building -------------------------------------------------------------------------------

void MainWindow::buildMenus() {
    // Submenus by name, so a child entry finds its parent's QMenu; each parent must come before
    // its children in kMenuTree, or menus.at throws.
    std::map<std::string_view, QMenu*> menus;
    // An entry becomes a submenu when any entry names it as its parent; the whole tree is scanned
    // for each entry.
    const auto hasChildren = [](std::string_view name) {
        return std::any_of(texts::kMenuTree.begin(), texts::kMenuTree.end(),
                           [name](const texts::MenuEntry& e) { return e.parent == name; });
    };
    for (const texts::MenuEntry& e : texts::kMenuTree) {
        QAction* action = nullptr;
        if (hasChildren(e.name)) {
            auto* menu = new QMenu(this);
            menu->setObjectName(qs(e.name));
            menus[e.name] = menu;
            action = menu->menuAction();
        } else {
            action = new QAction(this);
        }
        action->setObjectName(qs(e.name));
        // Only designed entries are captioned here, from the zh caption; the others get their
        // captions from showLanguage.
        if (e.designed) action->setText(qs(e.caption.zh));
        // Entries that are present but not selectable are shown greyed.
        action->setEnabled(e.selectable);
        if (e.parent.empty()) {
            menuBar()->addAction(action);
        } else {
            menus.at(e.parent)->addAction(action);
        }
        // Every entry, submenu or plain, can then be reached by name through entry().
        entries_[e.name] = action;
    }
    // The two language entries carry check marks; showLanguage ticks the current language.
    entry("Language_chn")->setCheckable(true);
    entry("Language_eng")->setCheckable(true);
    // Common shortcuts, shown beside their entries; the captions stay as they are.
    entry("File_Open")->setShortcut(QKeySequence::Open);
    entry("File_saveas")->setShortcut(QKeySequence::SaveAs);
    // Undo and redo work wherever the focus is in the application, an editor's text box
    // included (the field hooks leave these keys to the application).
    entry("Edit_undo")->setShortcuts(editors::FieldHooks::undoKeys());
    entry("Edit_redo")->setShortcuts(editors::FieldHooks::redoKeys());
    for (const char* name : {"Edit_undo", "Edit_redo"})
        entry(name)->setShortcutContext(Qt::ApplicationShortcut);
    // Parented to this window, so it lives as long as the window does; it watches the keyboard for
    // the menu bar.
    new MenuKeyboard(this, menuBar());
}

void MainWindow::buildToolbar() {
    auto* bar = addToolBar(QString());
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setMovable(false);
    for (const texts::ToolbarKey& k : texts::kToolbar) {
        QAction* button = bar->addAction(style()->standardIcon(toolbarIcon(k.key)), QString());
        button->setObjectName(qs(k.key));
        const QString key = qs(k.key);
        // The key is copied into the lambda as a QString, so each button reports its own key to
        // Toolbar1_ButtonClick.
        connect(button, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        buttons_[k.key] = button;
    }
}

void MainWindow::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // The object names Panel1..Panel11 use i + 1 to match panel()'s 1-based numbers; widths stay 0
    // until layoutStatusBar.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new StatusPanel(bar);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        bar->addWidget(label);
        panels_[i] = label;
    }
    setStatusBar(bar);
}

void MainWindow::connectEntries() {
    // Binds a menu entry to one of this window's slots; entry() throws std::out_of_range for a
    // name missing from the menu tree.
    const auto on = [this](std::string_view name, void (MainWindow::*slot)()) {
        connect(entry(name), &QAction::triggered, this, slot);
    };
    on("File_Open", &MainWindow::File_Open_Click);
    on("File_saveas", &MainWindow::File_saveas_Click);
    on("File_exit", &MainWindow::File_exit_Click);
    on("fm_chann_edit", &MainWindow::fm_chann_edit_Click);
    on("chann_edit", &MainWindow::chann_edit_Click);
    on("sys_edit", &MainWindow::sys_edit_Click);
    on("Sig_dtmf", &MainWindow::Sig_dtmf_Click);
    on("Sig_2tone", &MainWindow::Sig_2tone_Click);
    on("Sig_5tone", &MainWindow::Sig_5tone_Click);
    on("frm_adj", &MainWindow::frm_adj_Click);
    on("Prog_read", &MainWindow::Prog_read_Click);
    on("Prog_write", &MainWindow::Prog_write_Click);
    on("proc_setup", &MainWindow::proc_setup_Click);
    on("Language_chn", &MainWindow::Language_chn_Click);
    on("Language_eng", &MainWindow::Language_eng_Click);
    on("Edit_undo", &MainWindow::Edit_undo_Click);
    on("Edit_redo", &MainWindow::Edit_redo_Click);
    on("Menu_Exit", &MainWindow::Menu_Exit_Click);
    // Same binding, but the receiver is the safety tools object, so the slot runs on it.
    const auto tool = [this](std::string_view name, void (SafetyTools::*slot)()) {
        connect(entry(name), &QAction::triggered, tools_, slot);
    };
    tool("Tools_backups", &SafetyTools::Tools_backups_Click);
    tool("Tools_compare_file", &SafetyTools::Tools_compare_file_Click);
    tool("Tools_compare_radio", &SafetyTools::Tools_compare_radio_Click);
    tool("Tools_settings", &SafetyTools::Tools_settings_Click);
    connect(entry("Tools_import_channels"), &QAction::triggered, channelLists_,
            &ChannelListTools::Tools_import_channels_Click);
    connect(entry("Tools_export_channels"), &QAction::triggered, channelLists_,
            &ChannelListTools::Tools_export_channels_Click);
    // The print tools are made here, parented to this window, just before their three entries are
    // wired.
    printTools_ = new PrintTools(state_, this);
    connect(entry("Tools_print"), &QAction::triggered, printTools_, &PrintTools::Tools_print_Click);
    connect(entry("Tools_print_preview"), &QAction::triggered, printTools_,
            &PrintTools::Tools_print_preview_Click);
    connect(entry("Tools_export_pdf"), &QAction::triggered, printTools_,
            &PrintTools::Tools_export_pdf_Click);
}

void MainWindow::setSettingsStore(const SettingsStore* store) {
    tools_->setStore(store);
}

QAction* MainWindow::entry(std::string_view name) const {
    return entries_.at(name);
}
QAction* MainWindow::toolbarButton(std::string_view key) const {
    return buttons_.at(key);
}

QLabel* MainWindow::panel(int number) const {
    // 1-based: panel(1) is panels_[0]. Number 0 wraps to a huge index and, like 12 and above,
    // throws from at().
    return panels_.at(static_cast<std::size_t>(number - 1));
}

// --- start-up -------------------------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Start-up runs once the window is on the screen, so its messages show over it.
    if (!loadStarted_) {
        // Queued, so MDIForm_Load runs on a later pass of the event loop, after the show
        // completes; a second show before then queues another call, which MDIForm_Load's guard
        // drops.
        QMetaObject::invokeMethod(this, &MainWindow::MDIForm_Load, Qt::QueuedConnection);
    }
}

void MainWindow::MDIForm_Load() {
    if (loadStarted_) return;
    loadStarted_ = true;

    // The titles, the wake-up sequence, the tone list and the band table are constants, and
    // the language-dependent lists are a function of the language.
    state_.language = Language::Chinese;
    const QSize screen = screenSize_();
    layoutStatusBar(screen);
    showLanguage(/*startup=*/true);

    // Resizes to the whole screen size, then maximises.
    resize(screen);
    showMaximized();
    if (screen.height() * ui::kTwipsPerPixel < kAdviseBelowHeightTwips ||
        screen.width() * ui::kTwipsPerPixel < kAdviseBelowWidthTwips) {
        state_.prompt().show(texts::screenAdvice());
    }

    // The port must be chosen before the poll starts, because startIdentityPoll opens
    // state_.portNumber.
    state_.portNumber = searchPort();
    // The poll starts before the image is filled; nothing of it can happen before the event
    // loop runs again, so the start-up band limits set below are in force when it answers.
    startIdentityPoll();
    applyStartupState(state_);
    // The run's undo history starts from the start-up image.
    state_.startHistory();
    // The Options editor opens at start-up only when it has been registered.
    if (editors_.has(EditorId::Options)) editors_.open(EditorId::Options);
    tools_->startUp();
    // Emitted last, once the image, the history, the editors and the safety tools are in place.
    emit loaded();
}

void MainWindow::layoutStatusBar(QSize screen) {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        // Integer share of the screen width: a 1366-pixel screen and widthPercent 7 give 1366 * 7
        // / 100 = 95 pixels, truncated.
        static_cast<StatusPanel*>(panels_[i])
            ->setPanelWidth(screen.width() * texts::kPanels[i].widthPercent / 100);
    }
    panel(1)->clear();
}

int MainWindow::searchPort() {
    // The port chosen last when it opens; else the highest of COM8 .. COM1 that opens,
    // silently; COM1 when none does.
    if (const std::optional<int> last = state_.settings.portSlot; last && MSC_.probePort(*last))
        return *last;
    for (int slot = 8; slot >= 1; --slot) {
        if (MSC_.probePort(slot)) return slot;
    }
    // Slot 1 is returned even though it did not open; the poll that follows reports the port
    // error.
    return 1;
}

// --- language -------------------------------------------------------------------------------

void MainWindow::showLanguage(bool startup) {
    const Language language = state_.language;
    entry("Language_chn")->setChecked(language == Language::Chinese);
    entry("Language_eng")->setChecked(language == Language::English);
    // Designed entries keep the captions set in buildMenus; the others take the start-up caption
    // at start-up and the language's caption after that.
    for (const texts::MenuEntry& e : texts::kMenuTree) {
        if (e.designed) continue;
        entry(e.name)->setText(qs(startup ? e.startupCaption() : e.caption.pick(language)));
    }
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        // Only label panels get text here; the value panels keep what they hold.
        if (texts::kPanels[i].label) panels_[i]->setText(qs(texts::kPanels[i].text, language));
    }
    // Panel 11 is emptied on every language change.
    panel(11)->clear();
    for (const texts::ToolbarKey& k : texts::kToolbar) {
        toolbarButton(k.key)->setToolTip(qs(k.tooltip, language));
    }
    setWindowTitle(qs(texts::kTitle, language));
    // The undo and redo captions are built from the language too, so they are written again.
    showHistory();
}

void MainWindow::showHistory() {
    const Language language = state_.language;
    const auto show = [this, language](std::string_view name, const Bilingual& verb,
                                       const StepName* step) {
        // The verb alone when there is no step, and the entry is disabled; otherwise the verb, a
        // space and the step name, and the entry is enabled.
        std::string text(verb.pick(language));
        if (step != nullptr) text += " " + step->pick(language);
        entry(name)->setText(qs(text));
        entry(name)->setEnabled(step != nullptr);
    };
    show("Edit_undo", texts::kUndo, state_.history.undoName());
    show("Edit_redo", texts::kRedo, state_.history.redoName());
}

void MainWindow::Edit_undo_Click() {
    state_.undo(stepName(steps::kEdit));
}
void MainWindow::Edit_redo_Click() {
    state_.redo(stepName(steps::kEdit));
}

void MainWindow::switchLanguage(Language language) {
    // The language-dependent lists follow the flag (signalling::decodeResponseList).
    state_.language = language;
    showLanguage(/*startup=*/false);
}

void MainWindow::Language_chn_Click() {
    switchLanguage(Language::Chinese);
}
void MainWindow::Language_eng_Click() {
    switchLanguage(Language::English);
}

// --- status line and identity poll ----------------------------------------------------------

void MainWindow::showStatus() {
    // The even panels hold the values, each beside the odd label panel before it.
    const RadioStatus& s = state_.status;
    panel(2)->setText(qs(s.model));
    panel(4)->setText(qs(s.serial));
    panel(6)->setText(qs(s.version));
    panel(8)->setText(qs(s.bandA));
    panel(10)->setText(qs(s.bandB));
}

void MainWindow::clearValuePanels() {
    for (int n : texts::kValuePanels)
        panel(n)->clear();
}

bool MainWindow::tryPort() {
    // A running poll is stopped first, so its exchange is not using the port while it is probed.
    MSC_.cancel();
    if (MSC_.probePort(state_.portNumber)) return true;
    // A failure records the port, PortFailed and the engine's error, shows the port message and
    // returns false.
    attempt_ = {state_.portNumber, ConnectionAttempt::Outcome::PortFailed, MSC_.portError()};
    state_.show(link::texts::kPortErrorMessage);
    return false;
}

void MainWindow::startIdentityPoll() {
    MSC_.cancel();
    // The attempt is marked Running with no error; the done and failed hooks replace the outcome
    // later.
    attempt_ = {state_.portNumber, ConnectionAttempt::Outcome::Running, {}};
    // Only a PortError start is handled here; any other start result leaves the attempt Running
    // until a hook fires.
    if (MSC_.start(link::identityPollParams()) == link::ExchangeEngine::StartResult::PortError) {
        attempt_ = {state_.portNumber, ConnectionAttempt::Outcome::PortFailed, MSC_.portError()};
        state_.show(link::texts::kPortErrorMessage);
    }
}

// --- editors --------------------------------------------------------------------------------

void MainWindow::registerEditor(EditorId id, EditorFactory factory) {
    // Registering after construction updates the entries at once.
    editors_.add(id, std::move(factory));
    enableEditorEntries();
}

void MainWindow::enableEditorEntries() {
    // Only editors that exist can be chosen.
    for (const EditorEntry& e : kEditorEntries) {
        entry(e.menu)->setEnabled(editors_.has(e.id));
        if (!e.button.empty()) toolbarButton(e.button)->setEnabled(editors_.has(e.id));
    }
    // The signalling parent entry is enabled when any one of its three editors exists.
    entry("sig_edit")
        ->setEnabled(editors_.has(EditorId::Dtmf) || editors_.has(EditorId::TwoTone) ||
                     editors_.has(EditorId::FiveTone));
}

void MainWindow::openAt(compare::Place place) {
    // open may return something that is not a frame, or null; a row below 0 opens the editor
    // without moving to a row.
    auto* frame = dynamic_cast<editors::EditorFrame*>(editors_.open(place.editor));
    if (frame != nullptr && place.row >= 0) frame->showRow(place.row);
}

void MainWindow::closeChannelsThenOpen(EditorId id) {
    // Channels is closed even when it is the editor being opened, so the toolbar's channel button
    // always gives a fresh Channels window.
    editors_.close(EditorId::Channels);
    editors_.open(id);
}

void MainWindow::fm_chann_edit_Click() {
    closeChannelsThenOpen(EditorId::Fm);
}
void MainWindow::chann_edit_Click() {
    editors_.open(EditorId::Channels);
}
void MainWindow::sys_edit_Click() {
    editors_.open(EditorId::Options);
}
void MainWindow::Sig_dtmf_Click() {
    editors_.open(EditorId::Dtmf);
}
void MainWindow::Sig_2tone_Click() {
    editors_.open(EditorId::TwoTone);
}
void MainWindow::Sig_5tone_Click() {
    editors_.open(EditorId::FiveTone);
}
void MainWindow::frm_adj_Click() {
    editors_.open(EditorId::Adjust);
}

// --- dialogs --------------------------------------------------------------------------------

namespace {
// Closes an open dialog and makes a fresh one; a dialog that refuses to close (it is
// exchanging with the radio) stays and is brought to the front.
template <class Dialog, class Make>
void reopen(QPointer<Dialog>& dialog, Make make) {
    // A visible dialog whose close() returns false has refused and is brought forward. A deleted
    // dialog (null pointer) or a hidden one is replaced by a new one.
    if (dialog && !dialog->isHidden() && !dialog->close()) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    dialog = make();
    // The dialog deletes itself when it closes, and the QPointer then reads null.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
}  // namespace

void MainWindow::openReadDialog() {
    reopen(readDialog_, [this] {
        auto* dialog = new link::ui::Form_Comm_Read(state_, link_, this);
        // A read or write dialog exchanges the whole image, so its transfer is guarded for the
        // whole region.
        tools_->net().guard(dialog->transfer(), regions::Region::Whole);
        return dialog;
    });
}

void MainWindow::openWriteDialog() {
    reopen(writeDialog_, [this] {
        auto* dialog = new link::ui::Form_Comm_Write(state_, link_, this);
        tools_->net().guard(dialog->transfer(), regions::Region::Whole);
        dialog->setNote(tools_->writeNote());
        return dialog;
    });
}

void MainWindow::openImageDialog(bool save) {
    fileDialogs_->show(save ? files::FileDialogKind::SaveImage : files::FileDialogKind::OpenImage,
                       /*fresh=*/true);
}

void MainWindow::File_Open_Click() {
    openImageDialog(false);
}
void MainWindow::File_saveas_Click() {
    openImageDialog(true);
}
void MainWindow::Prog_read_Click() {
    openReadDialog();
}
void MainWindow::Prog_write_Click() {
    openWriteDialog();
}

void MainWindow::proc_setup_Click() {
    // Unlike reopen, a visible setup dialog is never asked to close; it is raised and kept.
    if (setupDialog_ && !setupDialog_->isHidden()) {
        setupDialog_->raise();
        setupDialog_->activateWindow();
        return;
    }
    setupDialog_ = new Form_setup(state_, *this, slots_);
    setupDialog_->setAttribute(Qt::WA_DeleteOnClose);
    setupDialog_->Form_Load();
}

void MainWindow::Toolbar1_ButtonClick(const QString& key) {
    // Compares against the kToolbar keys; a key that matches none of them does nothing.
    if (key == QLatin1String("open")) {
        openImageDialog(false);
    } else if (key == QLatin1String("save")) {
        openImageDialog(true);
    } else if (key == QLatin1String("edit_option")) {
        closeChannelsThenOpen(EditorId::Options);
    } else if (key == QLatin1String("edit_chann")) {
        closeChannelsThenOpen(EditorId::Channels);
    } else if (key == QLatin1String("edit_dtmf")) {
        closeChannelsThenOpen(EditorId::Dtmf);
    } else if (key == QLatin1String("read")) {
        openReadDialog();
    } else if (key == QLatin1String("write")) {
        openWriteDialog();
    } else if (key == QLatin1String("exit")) {
        // The two editors are closed before close(); closeEvent can still refuse if another child
        // is exchanging.
        editors_.close(EditorId::Channels);
        editors_.close(EditorId::Options);
        close();
    }
}

// --- ending ---------------------------------------------------------------------------------

void MainWindow::File_exit_Click() {
    // close() goes through closeEvent, which can keep the window open.
    close();
}
void MainWindow::Menu_Exit_Click() {
    close();
}

bool MainWindow::closeChildren() {
    // A child that is exchanging with the radio refuses to close, with its own message; then
    // nothing closes at all.
    std::vector<QWidget*> children = editors_.openWindows();
    // Either dialog pointer may be null; dynamic_cast of null gives null, so a null pointer is
    // skipped.
    children.push_back(readDialog_.data());
    children.push_back(writeDialog_.data());
    for (QWidget* child : children) {
        const auto* exchanging = dynamic_cast<const ui::Exchanging*>(child);
        if (exchanging != nullptr && exchanging->exchanging()) {
            // Asking the exchanging child to close makes it show its refusal message; nothing else
            // has been closed yet.
            child->close();
            return false;
        }
    }
    mdi_->closeAllSubWindows();
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    // True when every remaining sub-window is hidden; a sub-window whose close was refused stays
    // visible and makes this false.
    const bool editorsClosed = std::none_of(windows.begin(), windows.end(),
                                            [](QMdiSubWindow* w) { return !w->isHidden(); });
    // A null or hidden window counts as closed; otherwise the result of its close() decides.
    const auto closed = [](QWidget* w) { return w == nullptr || w->isHidden() || w->close(); };
    const bool readClosed = closed(readDialog_.data());
    const bool writeClosed = closed(writeDialog_.data());
    // The setup dialog is closed, but its result does not keep the main window open.
    closed(setupDialog_.data());
    for (auto kind : {files::FileDialogKind::OpenImage, files::FileDialogKind::SaveImage,
                      files::FileDialogKind::OpenAdjust, files::FileDialogKind::SaveAdjust}) {
        // All four file dialog kinds are closed, and their results are not checked.
        fileDialogs_->close(kind);
    }
    return editorsClosed && readClosed && writeClosed;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window closes its child windows and ends the application without a
    // question. A window that is exchanging with the radio refuses (with its own message),
    // and then the main window stays too.
    if (!closeChildren()) {
        // Ignoring the event keeps the main window open.
        event->ignore();
        return;
    }
    // Only an accepted close stops the poll and saves the settings.
    MSC_.cancel();
    tools_->saveSettings();
    event->accept();
}

}  // namespace tarvo::shell
