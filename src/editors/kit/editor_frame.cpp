#include "editors/kit/editor_frame.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

#include "files/ui/file_dialog.h"
#include "link/link_texts.h"
#include "ui/qt_text.h"
#include "ui/transfer_progress.h"
#include "ui/window_geometry.h"

namespace tarvo::editors {

namespace {
// Room below the content for the buttons, the progress bar and the status text.
constexpr int kBottomArea = 84;
constexpr int kButtonGap = 8;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 28;
}  // namespace

EditorFrame::EditorFrame(const EditorContext& context, const FrameSetup& setup,
                         std::unique_ptr<link::Transfer> transfer)
    : state_(context.state),
      fileDialogs_(context.fileDialogs),
      mainWindow_(context.mainWindow),
      setup_(setup),
      transfer_(std::move(transfer)),
      controls_(this, context.state.language) {
    setObjectName(QString::fromLatin1(setup.objectName));
    setWindowTitle(ui::qs(setup.caption, state_.language));
    progress_ = new ui::TransferProgress(this, ui::TransferProgress::Arrangement::Beside);
    transfer_->changed = [this] {
        const link::TransferView& v = transfer_->view();
        progress_->render(v.progressVisible, v.percent, v.label);
    };
    transfer_->resetView();
    // The image changed from elsewhere (a file opened, a read from the radio): a window that is
    // shown shows it at once, not only at its next activation.
    // (A refresh that is only due waits for the activation: the window shows on purpose what a
    // refresh would replace, such as the names of a read as the radio sent them.)
    imageChanged_ = state_.imageChanged.connect([this] {
        if (isVisible() && watchedBlocks() != shown_) {
            refresh();
            noteShown();
        }
    });
    // An undo or a redo: a window that is shown shows the image as it now is, also where it
    // showed something else (a text not yet stored, the names of a read).
    imageRestored_ = state_.imageRestored.connect([this] {
        if (!isVisible()) return;
        refreshDue_ = false;
        refresh();
        noteShown();
    });
}

EditorFrame::~EditorFrame() {
    // The exchange stops and reports nothing more; the controls outlive the editor's state by
    // a moment (QWidget deletes them after this): nothing they signal while they go may reach
    // the window.
    transfer_->changed = {};
    transfer_->finished = {};
    transfer_->cancel();
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

void EditorFrame::addButtons(const std::vector<FrameButton>& buttons) {
    for (const FrameButton& b : buttons) {
        auto* button = new QPushButton(ui::qs(b.caption, state_.language), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoDefault(false);
        controls_.name(button, b.caption);
        connect(button, &QPushButton::clicked, this, [this, b] { press(b); });
        buttons_.push_back(button);
    }
}

QPushButton* EditorFrame::button(const char* name) const {
    for (QPushButton* b : buttons_) {
        if (b->objectName() == QLatin1String(name)) return b;
    }
    return nullptr;
}

// --- refusals and buttons -------------------------------------------------------------------

void EditorFrame::press(const FrameButton& button) {
    switch (button.whileBusy) {
        case WhileBusy::Allowed:
            break;
        case WhileBusy::Refused:
            if (refuseWhileBusy()) return;
            break;
        case WhileBusy::ClearRefused:
            if (refuseWhileBusy(link::texts::kClearRefused)) return;
            break;
    }
    if (button.resetsView) transfer_->resetView();
    state_.noteEdit(stepName(steps::kEdit));
    button.handler();
    if (button.showsImage) {
        refresh();
        noteShown();
    }
    state_.noteEdit(Controls::stepName(button.caption));
}

bool EditorFrame::refuseWhileBusy() {
    return transfer_->refuseWhileBusy();
}

bool EditorFrame::refuseWhileBusy(const BilingualMessage& message) {
    if (!transfer_->busy()) return false;
    state_.show(message);
    return true;
}

void EditorFrame::showFileDialog(files::FileDialogKind kind, bool fresh) {
    fileDialogs_.show(kind, fresh);
}

void EditorFrame::closeWindow() {
    if (!transfer_->requestCancel()) return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->close();
    } else {
        close();
    }
    fileDialogs_.close(setup_.dialogs.first);
    fileDialogs_.close(setup_.dialogs.second);
}

void EditorFrame::closeEvent(QCloseEvent* event) {
    if (transfer_->requestFrameClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// --- refresh --------------------------------------------------------------------------------

void EditorFrame::watchBlocks(int first, int last) {
    watched_.emplace_back(first, last);
}

std::vector<RadioImage::Block> EditorFrame::watchedBlocks() const {
    std::vector<RadioImage::Block> blocks;
    for (const auto& [first, last] : watched_) {
        for (int b = first; b <= last; ++b)
            blocks.push_back(state_.image.block(b));
    }
    return blocks;
}

void EditorFrame::noteShown() {
    shown_ = watchedBlocks();
}

void EditorFrame::refreshIfChanged() {
    // What the window shows is decoded from these blocks alone, so an unchanged region needs
    // no refresh; skipping it keeps an open editor open when a message box gives the
    // activation back to the main window.
    if (!refreshDue_ && watchedBlocks() == shown_) return;
    refreshDue_ = false;
    refresh();
    noteShown();
}

bool EditorFrame::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) refreshIfChanged();
    return QWidget::event(event);
}

void EditorFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placeWindow();
        // Activation of the MDI child.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            connect(frame, &QMdiSubWindow::aboutToActivate, this, &EditorFrame::refreshIfChanged);
        }
    }
    refreshIfChanged();
}

void EditorFrame::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    refreshIfChanged();
}

void noteEdit(QObject* control, const StepName& name) {
    for (QObject* o = control; o != nullptr; o = o->parent()) {
        if (auto* frame = qobject_cast<EditorFrame*>(o)) {
            frame->state().noteEdit(name);
            return;
        }
    }
}

// --- placement and layout -------------------------------------------------------------------

void EditorFrame::placeWindow() {
    if (placed_ || mainWindow_ == nullptr) return;
    placed_ = true;
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame == nullptr) frame = this;
    const QSize size = ui::sizeFromMain(mainWindow_, setup_.widthDivisor, setup_.heightDivisor);
    frame->setGeometry(ui::centredInMain(mainWindow_, size, frame->isWindow()));
}

void EditorFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    layoutContent(QRect(0, 0, w, std::max(60, h - kBottomArea)));

    // The buttons in a row, centred, and the progress across the width below them.
    const int inner = static_cast<int>(w / 1.02);
    const int n = std::max<int>(1, static_cast<int>(buttons_.size()));
    const int buttonWidth = std::min(kButtonWidth, (inner - (n - 1) * kButtonGap) / n);
    int x = (w - (n * buttonWidth + (n - 1) * kButtonGap)) / 2;
    for (QPushButton* b : buttons_) {
        b->setGeometry(x, h - kBottomArea + 8, buttonWidth, kButtonHeight);
        x += buttonWidth + kButtonGap;
    }
    progress_->setGeometry((w - inner) / 2, h - 40, inner, 20);
}

}  // namespace tarvo::editors
