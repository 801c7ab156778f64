#pragma once

#include <QWidget>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "editors/editor_context.h"
#include "editors/kit/controls.h"
#include "editors/kit/editor_buttons.h"
#include "files/file_name_rules.h"
#include "link/transfer.h"
#include "ui/exchanging.h"

class QPushButton;

namespace tarvo::ui {
class TransferProgress;
}

namespace tarvo::editors {

// What an editor's frame is: its object name and caption, its size as a fraction of the main
// window's (width / widthDivisor, height / heightDivisor, centred in the main window), and the
// file dialogs its Close button closes with it.
struct FrameSetup {
    const char* objectName;
    Bilingual caption;
    double widthDivisor = 1;
    double heightDivisor = 1;
    std::pair<files::FileDialogKind, files::FileDialogKind> dialogs = {
        files::FileDialogKind::OpenImage, files::FileDialogKind::SaveImage};
};

// The frame every editor window sits on: an MDI child of the main window with its own
// exchange with the radio (a transfer), a row of buttons from a table, the progress of the
// exchange (`ProgressBar1`, `Label_tr_count`), the busy and close refusals, the file-dialog
// buttons, placement against the main window, the control factory with the window's list
// policy and field hooks, and one refresh: whenever the image blocks it shows have changed
// while it is shown (a file opened, a read from the radio, another window), on activation and
// as soon as the image is changed from elsewhere; after an undo or a redo, whatever it showed.
// A button ends a step of the undo history named by its caption (Default, Clear), after the
// changes made before it became a step of their own.
//
// An editor derives from it, builds its controls, lays them out in layoutContent() and shows
// the image in refresh().
class EditorFrame : public QWidget, public ui::Exchanging {
    Q_OBJECT
public:
    ~EditorFrame() override;

    bool exchanging() const override { return transfer_->busy(); }

    link::Transfer& transfer() { return *transfer_; }
    AppState& state() { return state_; }

    // A grid editor selects, scrolls to and focuses row `row` (from 0); other editors ignore it.
    virtual void showRow(int /*row*/) {}

protected:
    EditorFrame(const EditorContext& context, const FrameSetup& setup,
                std::unique_ptr<link::Transfer> transfer);

    // Makes the buttons, in this order, captioned in the language of the moment. A click runs
    // the button's handler with the rules of its row.
    void addButtons(const std::vector<FrameButton>& buttons);
    QPushButton* button(const char* name) const;
    // The window's controls are made here (object name, caption, accessible name, list policy,
    // field hooks).
    Controls& controls() { return controls_; }

    // The refusal of a button while the exchange runs: the busy message, or the button's own;
    // true when it refused.
    bool refuseWhileBusy();
    bool refuseWhileBusy(const BilingualMessage& message);
    // A file-dialog button's handler: `fresh` closes an open dialog first.
    void showFileDialog(files::FileDialogKind kind, bool fresh);
    // The Close button: refused while busy (the transfer's text); otherwise the exchange
    // stops, the window closes, and so do its file dialogs.
    void closeWindow();

    // The image blocks the window shows. When they changed since the window last showed the
    // image, activation shows it again.
    void watchBlocks(int first, int last);
    // The window shows the image as it stands (it decoded it, or a user's change was stored).
    void noteShown();
    // The window shows something that a refresh would show otherwise (the names of a read).
    void markRefreshDue() { refreshDue_ = true; }
    // Shows the image again when the watched blocks changed or a refresh is due.
    void refreshIfChanged();
    // Decodes the image into the controls.
    virtual void refresh() = 0;
    // Places the controls above the buttons, in `area`.
    virtual void layoutContent(const QRect& area) = 0;

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    AppState& state_;
    files::ui::FileDialogs& fileDialogs_;

private:
    void press(const FrameButton& button);
    void placeWindow();
    std::vector<RadioImage::Block> watchedBlocks() const;

    QWidget* mainWindow_;
    FrameSetup setup_;
    std::unique_ptr<link::Transfer> transfer_;
    Controls controls_;
    Signal<>::Connection imageChanged_;
    std::vector<QPushButton*> buttons_;
    ui::TransferProgress* progress_ = nullptr;
    std::vector<std::pair<int, int>> watched_;
    std::vector<RadioImage::Block> shown_;
    Signal<>::Connection imageRestored_;
    bool refreshDue_ = false;
    bool placed_ = false;
};

// Ends a user action taken in a control of an editor window (a list chosen, a box left, a cell
// committed): one undo step named `name` when the action changed the image. Nothing for a
// control outside an editor window.
void noteEdit(QObject* control, const StepName& name);

}  // namespace tarvo::editors
