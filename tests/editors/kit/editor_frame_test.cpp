/*
 * Tests EditorFrame through a minimal editor that reads the FM region, hosted on a radio image and
 * driven by the host's test clock. A Read click shows the progress bar and status label until the
 * exchange ends. While an exchange runs, Open, Close and closing the frame are each refused with a
 * warning. Activation refreshes only after the watched blocks change, and deleting the window
 * mid-exchange releases the port.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "editors/fm/fm_plan.h"
#include "editors/kit/editor_frame.h"
#include "link/region_exchange.h"
#include "link/virtual_radio.h"
#include "radio_editor_host.h"
#include "widget_test.h"

namespace tarvo::editors {
namespace {

// The object name and first caption are what the first test reads back from the window.
constexpr FrameSetup kSetup{"frm_test", {"测试", "Test"}, 2, 4};

// The smallest editor: three buttons over the FM region's exchange; it counts its refreshes.
class TestEditor : public EditorFrame {
public:
    explicit TestEditor(const EditorContext& context)
        : EditorFrame(
              context, kSetup,
              std::make_unique<link::RegionExchange>(context.state, context.link, fm::kPlan)) {
        addButtons({
            {"Command_read", {"读 取", "Read"}, [this] { exchange().read(); }},
            {"Command_open", {"打 开", "Open"}, [this] { showFileDialog(kOpen, false); },
             WhileBusy::Refused},
            {"Command_close", {"关 闭", "Close"}, [this] { closeWindow(); }},
        });
        // The third test writes at 770, inside this range, and at 100, outside it; only the first
        // leads to a refresh on activation.
        watchBlocks(768, 783);
        // After this, an activation with no change to the watched blocks does not refresh, as the
        // third test checks against its initial count.
        noteShown();
    }
    // The downcast holds because the constructor hands EditorFrame a RegionExchange as its
    // transfer.
    link::RegionExchange& exchange() { return static_cast<link::RegionExchange&>(transfer()); }
    int refreshes = 0;

    static constexpr files::FileDialogKind kOpen = files::FileDialogKind::OpenImage;

protected:
    // Only counts calls, so tests can see exactly when the frame decided to refresh.
    void refresh() override { ++refreshes; }
    void layoutContent(const QRect&) override {}
};

struct Host : tarvo::test::RadioEditorHost<TestEditor> {
    Host() { open(RadioImage(), {1000, 800}); }
    QPushButton* button(const char* name) const {
        return tarvo::test::child<QPushButton>(window, name);
    }
    // Sends the activation event straight to the window, which triggers the watched-block check
    // without a real window manager.
    void activate() const {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
    }
};

TEST(EditorFrame, ButtonsCaptionsSizeAndProgress) {
    Host h;
    EXPECT_EQ(h.window->objectName(), "frm_test");
    EXPECT_EQ(h.window->windowTitle(), "测试");
    EXPECT_EQ(h.button("Command_read")->text(), "读 取");
    EXPECT_EQ(h.frame->size(), QSize(500, 200));
    auto* bar = tarvo::test::child<QProgressBar>(h.window, "ProgressBar1");
    auto* label = tarvo::test::child<QLabel>(h.window, "Label_tr_count");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(label->text(), "");

    h.button("Command_read")->click();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(label->text(), "正在与对讲机联络 ！");
    // Drives the test clock until no work is pending, within a 60 000 ms budget.
    ASSERT_TRUE(h.clock.runUntilIdle(60'000));
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(label->text(), " FM 收音机参数读出正常 ！");
}

TEST(EditorFrame, RefusalsWhileTheExchangeRuns) {
    Host h;
    h.button("Command_read")->click();
    // 200 ms starts the exchange without finishing it, so the refusals below happen mid-exchange.
    h.clock.advanceMs(200);
    ASSERT_TRUE(h.window->exchanging());
    h.button("Command_open")->click();
    h.button("Command_close")->click();
    h.frame->close();
    EXPECT_TRUE(h.frame->isVisible());
    EXPECT_EQ(h.dialogs.current(TestEditor::kOpen), nullptr);
    // One warning for Open, then the same close warning for the Close button and for closing the
    // frame itself.
    const std::vector<PromptMessage> expected = {
        tarvo::test::warning("操作提示", "正在与对讲机进行读写操作 ！"),
        tarvo::test::warning("操作提示", "正在进行读写操作,请勿关窗口 ！,"),
        tarvo::test::warning("操作提示", "正在进行读写操作,请勿关窗口 ！,")};
    EXPECT_EQ(h.prompt.messages, expected);

    // Once the exchange is over, Close closes the window, its file dialogs and the port.
    ASSERT_TRUE(h.clock.runUntilIdle(60'000));
    h.button("Command_open")->click();
    ASSERT_NE(h.dialogs.current(TestEditor::kOpen), nullptr);
    // Closing may delete the sub-window, so a guarded pointer lets the check accept either
    // deletion or hiding.
    const QPointer<QMdiSubWindow> frame = h.frame;
    h.button("Command_close")->click();
    tarvo::test::flushDeletes();
    EXPECT_TRUE(frame.isNull() || !frame->isVisible());
    EXPECT_EQ(h.dialogs.current(TestEditor::kOpen), nullptr);
    // Port 1 is held during an exchange; after Close it must be free.
    EXPECT_FALSE(h.line.held(1));
}

TEST(EditorFrame, ActivationRefreshesOnlyWhenTheWatchedBlocksChanged) {
    Host h;
    const int initial = h.window->refreshes;
    h.activate();
    EXPECT_EQ(h.window->refreshes, initial);
    h.state.image.set(100, 0, 0x12);  // outside the watched blocks
    h.activate();
    EXPECT_EQ(h.window->refreshes, initial);
    h.state.image.set(770, 3, 0x12);
    h.activate();
    // The next activation sees no new change, so the count stays at one extra refresh.
    EXPECT_EQ(h.window->refreshes, initial + 1);
    h.activate();
    EXPECT_EQ(h.window->refreshes, initial + 1);
}

TEST(EditorFrame, AWindowDestroyedWhileExchangingReleasesThePort) {
    Host h;
    h.button("Command_read")->click();
    h.clock.advanceMs(200);
    ASSERT_TRUE(h.line.held(1));
    delete h.frame;
    EXPECT_FALSE(h.line.held(1));
    // The clock still drains after the deletion, so the aborted exchange leaves no stuck work.
    EXPECT_TRUE(h.clock.runUntilIdle(60'000));
}

}  // namespace
}  // namespace tarvo::editors
