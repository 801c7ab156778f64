/*
 * Runs each editor's RegionPlan through a RegionExchange against a virtual radio in virtual time.
 * It checks the addresses asked for or written, the image blocks that change, the progress labels
 * and the closing prompt. The Region fixture records every TransferView on change, every finished
 * result and every link fault. kPlans holds each plan's frame bases, block ranges and expected
 * English texts. The later tests cover a silent radio, a refused copy, a port lost during a retry
 * wait, and a beforeWrite hook that refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/dtmf/dtmf_plan.h"
#include "editors/factory_image.h"
#include "editors/five_tone/five_tone_plan.h"
#include "editors/fm/fm_plan.h"
#include "editors/options/options_plan.h"
#include "editors/two_tone/two_tone_plan.h"
#include "link/region_exchange.h"
#include "radio_fixture.h"

namespace tarvo::link {
namespace {

using Kind = VirtualRadio::Event::Kind;

// The editors' region exchanges against a virtual radio on COM1, in virtual time.
struct Region : test::RadioFixture {
    RegionExchange exchange;
    std::vector<TransferView> views;
    std::vector<bool> finished;
    int faults = 0;
    // Counts linkFault signals, so a test can show that an exchange's own failure does not raise a
    // link fault.
    Signal<>::Connection faultConnection = state.linkFault.connect([this] { ++faults; });

    // The image starts as the factory image, so that blocks outside a plan can be compared against
    // it.
    explicit Region(const RegionPlan& plan, RadioFaults radioFaults = {})
        : RadioFixture(radioFaults), exchange(state, services, plan) {
        state.image = factoryImage();
        // Each change pushes the current view, so views[0] is the connecting label and
        // views.back() is the final state.
        exchange.changed = [this] { views.push_back(exchange.view()); };
        exchange.finished = [this](bool ok) { finished.push_back(ok); };
    }
    // Fails the test if the exchange is still running when the virtual clock reaches this bound.
    void run() { ASSERT_TRUE(clock.runUntilIdle(600'000)); }
    // The first progress label after the connecting text, and the last label shown.
    std::string firstProgress() const { return views.size() > 1 ? views[1].label : ""; }
};

// The one message an exchange ends with.
std::vector<PromptMessage> only(const char* title, const char* text) {
    // Builds the single warning prompt that each exchange is expected to end with.
    return {{PromptIcon::Warning, title, text}};
}

// Block numbers are byte addresses divided by 16. For example, 0x0E00 / 16 = 224 and 0x3000 / 16 =
// 768.
struct PlanCase {
    const char* name;
    const RegionPlan& plan;
    int readBase;
    int keptFirst;
    int keptLast;
    int writeBase;
    int writeFirstBlock;
    int writeLastBlock;
    const char* firstReadLabel;
    const char* lastReadLabel;
    const char* readDone;
    const char* readMessage;
    const char* firstWriteLabel;
    const char* lastWriteLabel;
    const char* writeDone;
    const char* writeMessage;
};

// The 5-tone plan reads from 0x2400, which is block 576, but writes from 0x2000, which is block
// 512. Its write therefore covers 96 blocks against a read of 32.
const PlanCase kPlans[] = {
    {"options", options::kPlan, 0x0E00, 224, 243, 0x0E00, 224, 255, "Reading 3 Data Block",
     "Reading 9 Data Block", "Read optional parameters in gear. ",
     "Complete reading the data from transceiver.", "Writing  1  Data Block",
     "Writing  31  Data Block", "Complete writing optional parameters ",
     "Complete writing optional parameters to the transceiver."},
    {"FM", fm::kPlan, 0x3000, 768, 783, 0x3000, 768, 783, "Reading 3 Data Block",
     "Reading 5 Data Block", "Read FM Radio parameters in gear. ",
     "Complete reading the data from transceiver.", "Writing  1  Data Block",
     "Writing  15  Data Block", "Complete writing Signal parameters ",
     "Complete writing Signal parameters to the transceiver."},
    {"DTMF", signalling::kDtmfPlan, 0x2900, 656, 687, 0x2900, 656, 687, "Reading 3 Data Block",
     "Reading 9 Data Block", "Read DTMF Signal parameters in gear. ",
     "Complete reading the data from transceiver.", "Writing  1  Data Block",
     "Writing  31  Data Block", "Complete writing DTMF Signal parameters ",
     "Complete writing DTMF Signal parameters to the transceiver."},
    {"2-tone", signalling::kTwoTonePlan, 0x2D00, 720, 767, 0x2D00, 720, 767, "Reading 3 Data Block",
     "Reading 13 Data Block", "Read Signal parameters in gear. ",
     "Complete reading the data from transceiver.", "Writing  0  Data Block",
     "Writing  46  Data Block", "Complete writing Signal parameters ",
     "Complete writing Signal parameters to the transceiver."},
    {"5-tone", signalling::kFiveTonePlan, 0x2400, 576, 607, 0x2000, 512, 607,
     "Reading 3 Data Block", "Reading 9 Data Block", "Read Signal parameters in gear. ",
     "Complete reading the data from transceiver.", "Writing  0  Data Block",
     "Writing  94  Data Block", "Complete writing Signal parameters ",
     "Complete writing Signal parameters to the transceiver."},
};

TEST(RegionPlans, ReadAsksForItsFramesAndKeepsOnlyItsBlocks) {
    for (const PlanCase& c : kPlans) {
        SCOPED_TRACE(c.name);
        Region r(c.plan);
        r.state.language = Language::English;
        r.fillRadioPattern();
        const RadioImage before = r.state.image;
        r.exchange.read();
        r.run();

        // Read requests step 64 bytes per frame from the plan's base. Options, for instance, keeps
        // blocks 224 to 243, which is 320 bytes or five frames.
        std::vector<int> expected;
        for (int k = 0; k < c.plan.readFrames; ++k)
            expected.push_back(c.readBase + 64 * k);
        EXPECT_EQ(r.addresses(Kind::ReadRequest), expected);
        // Blocks outside the plan must keep their prior bytes even though the radio was filled
        // with a pattern.
        for (int b = 0; b < RadioImage::kBlocks; ++b) {
            const bool kept = b >= c.keptFirst && b <= c.keptLast;
            ASSERT_EQ(r.state.image.block(b), kept ? r.radio.image().block(b) : before.block(b))
                << "block " << b;
        }
        EXPECT_EQ(r.views.front().label, "Connecting with transceiver. ");
        EXPECT_EQ(r.firstProgress(), c.firstReadLabel);
        ASSERT_GE(r.views.size(), 2u);
        EXPECT_EQ(r.views[r.views.size() - 2].label, c.lastReadLabel);
        EXPECT_EQ(r.views.back(), (TransferView{true, 100, c.readDone}));
        EXPECT_EQ(r.prompt.messages, only("Operate Prompt", c.readMessage));
        EXPECT_EQ(r.finished, std::vector<bool>{true});
    }
}

TEST(RegionPlans, WriteSendsItsBlocksAsTheImageStoodWhenItStarted) {
    for (const PlanCase& c : kPlans) {
        SCOPED_TRACE(c.name);
        Region r(c.plan);
        r.state.language = Language::English;
        // The radio starts from a default image, so unwritten blocks can be told apart from
        // written ones.
        r.radio.loadImage(RadioImage());
        const RadioImage sent = r.state.image;
        r.exchange.write();
        // A cell edited while the write runs does not reach the radio.
        r.clock.advanceMs(300);
        // After 300 ms the exchange is still running. Overwriting its last block with 0x5A then
        // shows that the write sends the snapshot taken at start.
        ASSERT_TRUE(r.exchange.busy());
        r.state.image.fillBlock(c.writeLastBlock, 0x5A);
        r.run();

        std::vector<int> expected;
        // Write frames step 16 bytes, one block each, from the plan's write base.
        for (int k = 0; k < c.plan.writeFrames; ++k)
            expected.push_back(c.writeBase + 16 * k);
        EXPECT_EQ(r.addresses(Kind::WriteFrame), expected);
        for (int b = 0; b < RadioImage::kBlocks; ++b) {
            const bool written = b >= c.writeFirstBlock && b <= c.writeLastBlock;
            ASSERT_EQ(r.radio.image().block(b), written ? sent.block(b) : RadioImage().block(b))
                << "block " << b;
        }
        EXPECT_EQ(r.firstProgress(), c.firstWriteLabel);
        EXPECT_EQ(r.views[r.views.size() - 2].label, c.lastWriteLabel);
        EXPECT_EQ(r.views.back().label, c.writeDone);
        EXPECT_EQ(r.prompt.messages, only("Operate Prompt", c.writeMessage));
    }
}

TEST(RegionPlans, ASilentRadioFailsAfterThreeRetriesAndChangesNothing) {
    for (const PlanCase& c : kPlans) {
        SCOPED_TRACE(c.name);
        Region r(c.plan, {.silent = true});
        const RadioImage before = r.state.image;
        r.exchange.read();
        r.run();
        int wakeUps = 0;
        for (const auto& e : r.radio.log())
            wakeUps += e.kind == Kind::WakeUp ? 1 : 0;
        // Four wake-ups are the first attempt plus three retries.
        EXPECT_EQ(wakeUps, 4);
        EXPECT_EQ(r.state.image, before);
        EXPECT_EQ(r.prompt.messages, only("操作提示", "与对讲机联络失败 ！"));
        EXPECT_EQ(r.views.back().label, "与对讲机通讯故障 ！");
        EXPECT_EQ(r.views.back().percent, 0);
        // A failed exchange ends with a prompt and a failed finish, but no linkFault signal.
        EXPECT_EQ(r.faults, 0);
        EXPECT_EQ(r.finished, std::vector<bool>{false});
    }
}

TEST(RegionPlans, ACopyThatIsRefusedIsAFailureAndTheImageStays) {
    Region r(options::kPlan);
    r.fillRadioPattern();
    const RadioImage before = r.state.image;
    // Refusing the answers discards a complete read, so the exchange reports failure at 0 percent.
    r.exchange.takeAnswers = [](const ReadFrameBuffer&) { return false; };
    r.exchange.read();
    r.run();
    EXPECT_EQ(r.state.image, before);
    EXPECT_EQ(r.prompt.messages, only("操作提示", "与对讲机联络失败 ！"));
    EXPECT_EQ(r.views.back(), (TransferView{true, 0, "与对讲机通讯故障 ！"}));
    EXPECT_EQ(r.finished, std::vector<bool>{false});
}

TEST(RegionPlans, ARetryThatCannotOpenThePortEndsAsAFailure) {
    Region r(fm::kPlan);
    r.fillRadioPattern();
    r.exchange.read();
    // The radio goes quiet and then the device goes away while the exchange waits to retry.
    r.radio.setFaults({.silent = true});
    // Waits until the engine sits in RetryWait before detaching the port. attach(1, nullptr)
    // removes the device on COM1, so the next retry cannot open the port.
    ASSERT_TRUE(r.clock.runUntil(
        [&] { return r.exchange.engine().state() == ExchangeEngine::State::RetryWait; }, 10'000));
    r.line.attach(1, nullptr);
    r.run();
    EXPECT_FALSE(r.exchange.busy());
    // The exchange must come back to Idle and not stay busy after the open failure.
    EXPECT_EQ(r.exchange.engine().state(), ExchangeEngine::State::Idle);
    EXPECT_EQ(r.prompt.messages, only("操作提示", "通讯端口打开错误，请正确设置通讯端口 ！"));
    EXPECT_EQ(r.views.back(), (TransferView{true, 0, "与对讲机通讯故障 ！"}));
    EXPECT_EQ(r.finished, std::vector<bool>{false});
}

TEST(RegionPlans, BeforeWriteCanRefuseAndNothingIsSent) {
    Region r(signalling::kFiveTonePlan);
    int checks = 0;
    // The hook runs once at write() and refuses, so no wake-up or frame reaches the radio and
    // finished is never called.
    r.exchange.beforeWrite = [&] {
        ++checks;
        return false;
    };
    r.exchange.write();
    r.run();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(r.radio.log().empty());
    EXPECT_TRUE(r.finished.empty());
}

}  // namespace
}  // namespace tarvo::link
