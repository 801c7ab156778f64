// What guards a write (a backup before it, a read back after it): the window is busy all the
// while, nothing reaches the radio unless the guard lets it, and the completion is told only
// once the guard agrees.
#include <gtest/gtest.h>

#include <functional>

#include "editors/factory_image.h"
#include "editors/fm/fm_plan.h"
#include "link/link_texts.h"
#include "link/region_exchange.h"
#include "radio_fixture.h"

namespace tarvo::link {
namespace {

using test::RadioFixture;
using Kind = VirtualRadio::Event::Kind;

// A write guard that does not answer at once: before and after each store their continuation, so a
// test calls it later with true or false. finished counts completion calls and ok keeps the last
// result.
struct Guarded : RadioFixture {
    RegionExchange exchange{state, services, fm::kPlan};
    std::function<void(bool)> proceed;
    std::function<void(bool)> report;
    int finished = 0;
    bool ok = false;

    Guarded() {
        state.image = factoryImage();
        exchange.writeGuard.before = [this](std::function<void(bool)> p) { proceed = p; };
        exchange.writeGuard.after = [this](std::function<void(bool)> r) { report = r; };
        exchange.finished = [this](bool succeeded) {
            ++finished;
            ok = succeeded;
        };
    }
    // Counts the write frames the virtual radio has logged.
    std::size_t frames() const { return addresses(Kind::WriteFrame).size(); }
};

TEST(WriteGuard, NothingReachesTheRadioUntilTheGuardLetsIt) {
    for (const bool lets : {true, false}) {
        SCOPED_TRACE(lets ? "lets it" : "stops it");
        Guarded g;
        g.exchange.write();
        ASSERT_TRUE(g.proceed);
        // Five simulated seconds with the guard pending: the exchange stays busy and the radio log
        // stays empty.
        g.clock.advanceMs(5'000);
        EXPECT_TRUE(g.exchange.busy());  // the guard runs: buttons and Close are refused
        EXPECT_TRUE(g.radio.log().empty());
        g.exchange.write();
        EXPECT_EQ(g.messages().back(), "正在与对讲机进行读写操作 ！");
        g.proceed(lets);
        // Stops at either outcome: a finished call after a refusal, or the after-guard receiving
        // its continuation once the frames are sent.
        ASSERT_TRUE(g.clock.runUntil([&] { return g.finished > 0 || g.report; }, 60'000));
        if (!lets) {
            EXPECT_EQ(g.finished, 1);
            EXPECT_FALSE(g.ok);
            EXPECT_TRUE(g.radio.log().empty());
            EXPECT_FALSE(g.exchange.busy());
            EXPECT_FALSE(g.exchange.view().progressVisible);
            continue;
        }
        // The fm plan's write goes out as 16 frames.
        EXPECT_EQ(g.frames(), 16u);
        EXPECT_TRUE(g.exchange.busy());  // the read back runs
        EXPECT_EQ(g.finished, 0);
    }
}

TEST(WriteGuard, TheCompletionIsToldOnlyWhenTheGuardAgrees) {
    for (const bool agrees : {true, false}) {
        SCOPED_TRACE(agrees ? "agrees" : "disagrees");
        Guarded g;
        g.exchange.write();
        g.proceed(true);
        // Waits until every frame is sent and the read-back guard holds its continuation.
        ASSERT_TRUE(g.clock.runUntil([&] { return static_cast<bool>(g.report); }, 60'000));
        const auto shown = g.messages();
        g.report(agrees);
        EXPECT_EQ(g.finished, 1);
        EXPECT_EQ(g.ok, agrees);
        EXPECT_FALSE(g.exchange.busy());
        const auto after = g.messages();
        // Agreeing adds exactly one message, the plan's write-complete text; disagreeing adds
        // none.
        EXPECT_EQ(after.size(), shown.size() + (agrees ? 1u : 0u));
        if (agrees) {
            EXPECT_EQ(after.back(), fm::kPlan.texts.writeComplete.text.zh);
        }
    }
}

TEST(WriteGuard, APortThatDoesNotOpenAfterTheGuardEndsTheWrite) {
    Guarded g;
    g.exchange.write();
    // The port number changes while the guard holds the write, so the port is opened only after
    // proceed and fails there; finished is called at once, without any clock advance.
    g.state.portNumber = 9;
    g.proceed(true);
    EXPECT_EQ(g.finished, 1);
    EXPECT_FALSE(g.ok);
    EXPECT_FALSE(g.exchange.busy());
}

TEST(WriteGuard, ACompletedReadIsToldBeforeItsMessage) {
    Guarded g;
    // 99 would remain if readDone were never called; 0 proves it ran before any message was shown.
    std::size_t messagesThen = 99;
    g.exchange.readDone = [&] { messagesThen = g.messages().size(); };
    g.exchange.read();
    ASSERT_TRUE(g.clock.runUntil([&] { return g.finished > 0; }, 60'000));
    EXPECT_TRUE(g.ok);
    EXPECT_EQ(messagesThen, 0u);
}

}  // namespace
}  // namespace tarvo::link
