// The main window's start-up sequence, the identity poll and the status line.
#include <gtest/gtest.h>

#include "editors/factory_image.h"
#include "link/identity.h"
#include "link/link_texts.h"
#include "shell_fixture.h"

namespace tarvo::shell::test {
namespace {

const PromptMessage kPortMessage{PromptIcon::Warning, "操作提示",
                                 "通讯端口打开错误，请正确设置通讯端口 ！"};
const PromptMessage kScreenAdvice{PromptIcon::Warning, "操作提示",
                                  "建议将计算机的显示模式设置为 1024 X 768 "};

class StartupTest : public ::testing::Test, public ShellFixture {};

TEST_F(StartupTest, LeavesTheFactoryImageAndTheStartupLimits) {
    radioOn(8);
    state.image.fill(0x00);
    state.bandLimits = {1, 2, 3, 4};
    state.vfoLimits = {{1, 2}, {3, 4}};
    state.language = Language::English;

    load();

    EXPECT_EQ(state.image, factoryImage());
    EXPECT_EQ(state.bandLimits, (BandLimits{130, 179, 400, 520}));
    EXPECT_EQ(state.vfoLimits, (VfoLimits{{130, 179}, {400, 520}}));
    EXPECT_EQ(state.language, Language::Chinese);
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(StartupTest, PollStartsWithinStartupAndTheImageIsFilledWhileItRuns) {
    radioOn(8);
    load();
    // Start-up returned with the poll under way on the chosen port, the image already filled.
    EXPECT_TRUE(window->MSC().busyReading());
    EXPECT_TRUE(line.held(8));
    EXPECT_EQ(state.image, factoryImage());
}

struct PortSearchCase {
    std::vector<int> present;
    int expectedPort;
    std::vector<PromptMessage> expectedMessages;
};

TEST(PortSearch, TakesTheHighestOfEightDownToOneThatOpens) {
    const std::vector<PortSearchCase> cases = {
        {{3, 5}, 5, {}},
        {{1, 8}, 8, {}},
        {{1}, 1, {}},
        // Nothing opens: port 1, and the poll's port message once (the search is silent).
        {{}, 1, {kPortMessage}},
        // Ports above 8 are not searched.
        {{9, 12}, 1, {kPortMessage}},
    };
    for (const auto& c : cases) {
        ShellFixture f;
        for (int p : c.present)
            f.line.setPresent(p, true);
        f.load();
        EXPECT_EQ(f.state.portNumber, c.expectedPort) << c.expectedPort;
        EXPECT_EQ(f.prompt.messages, c.expectedMessages) << c.expectedPort;
        // The search stops at the first port that opens.
        for (int p : c.present) {
            if (p < c.expectedPort) {
                EXPECT_EQ(f.line.opens(p), 0) << p;
            }
        }
    }
}

TEST(ScreenSize, AdvisesOnceBelow1024By768CountedInTwips) {
    struct Case {
        QSize screen;
        bool advised;
    };
    const std::vector<Case> cases = {
        {{1024, 768}, false}, {{800, 600}, true}, {{1020, 767}, false},  // 15300 x 11505 twips
        {{1019, 768}, true},                                             // 15285 twips wide
        {{1024, 766}, true},                                             // 11490 twips high
    };
    for (const auto& c : cases) {
        ShellFixture f;
        f.radioOn(8);
        f.screen = c.screen;
        f.load();
        const std::vector<PromptMessage> expected =
            c.advised ? std::vector<PromptMessage>{kScreenAdvice} : std::vector<PromptMessage>{};
        EXPECT_EQ(f.prompt.messages, expected) << c.screen.width() << "x" << c.screen.height();
        // Start-up goes on after the advice.
        EXPECT_EQ(f.state.portNumber, 8);
        EXPECT_EQ(f.state.image, factoryImage());
    }
}

TEST_F(StartupTest, RadioIdentityFillsTheValuePanelsAndSetsTheLimits) {
    radioOn(8);
    load();
    ASSERT_TRUE(identified());
    EXPECT_EQ(valuePanels(), radioValues());
    EXPECT_EQ(panel(3), "序列号:");
    EXPECT_EQ(state.bandLimits, (BandLimits{136, 174, 400, 480}));
    EXPECT_FALSE(line.held(8));
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(StartupTest, AnyWindowsIdentityAndLinkFaultShowInTheStatusLine) {
    radioOn(8);
    load();
    ASSERT_TRUE(identified());

    // An identity accepted by another window's exchange.
    link::RadioIdentity other;
    other.model = "XR-400";
    other.bandBUpper = 470;
    link::VirtualRadio otherRadio(other);
    const auto answer = otherRadio.identityAnswer();
    link::publishIdentity(state, link::parseIdentity(answer));
    EXPECT_EQ(panel(2), "XR-400");
    EXPECT_EQ(panel(10), " 400-- 470 MHZ");

    // An editor's exchange finally failed.
    state.linkFault.notify();
    EXPECT_EQ(panel(2), "联机故障 ！");
    EXPECT_EQ(panel(10), " 400-- 470 MHZ");
}

TEST_F(StartupTest, FailedPollShowsTheLinkFaultWithoutAMessage) {
    silentPorts({8});
    load();
    // Four attempts of 5 s silence and 1.5 s wait each.
    clock.advanceMs(25'000);
    EXPECT_EQ(panel(3), "序列号:");
    clock.advanceMs(2'000);
    EXPECT_FALSE(window->MSC().busy());
    EXPECT_EQ(panel(3), "状态:");
    EXPECT_EQ(panel(4), "联机故障 ！");
    EXPECT_EQ(panel(2), "");
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(line.opens(8), 1 + 4);  // the search, then the poll and its 3 retries

    // The next language switch puts the label back; the value panel keeps the fault.
    trigger("Language_eng");
    EXPECT_EQ(panel(3), "S I M:");
    EXPECT_EQ(panel(4), "联机故障 ！");
}

}  // namespace
}  // namespace tarvo::shell::test
