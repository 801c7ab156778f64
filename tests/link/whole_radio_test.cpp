/*
 * Exercises the whole-radio read and write transfers against the fixture's virtual radio, whose
 * faults are set through RadioFaults before the fixture is built. Each test starts a transfer and
 * drives the fixture's simulated clock with runUntil until the finished callback fires or an
 * engine state appears. It then compares the radio's event log, the shared state's image and band
 * limits, the messages shown and the transfer's progress view. The addresses helper turns the
 * radio log into the ordered addresses of one event kind, which is how request counts and frame
 * order are checked.
 */
#include <gtest/gtest.h>

#include "core/five_tone.h"
#include "core/freq_codec.h"
#include "editors/factory_image.h"
#include "editors/options/options_plan.h"
#include "link/link_texts.h"
#include "link/region_exchange.h"
#include "link/whole_radio.h"
#include "radio_fixture.h"

namespace tarvo::link {
namespace {

using test::RadioFixture;
using Kind = VirtualRadio::Event::Kind;

// Keeps the log's order, so index 0 is the first event of that kind; events of other kinds are
// skipped, and an empty log gives an empty vector.
std::vector<int> addresses(const VirtualRadio& radio, Kind kind) {
    std::vector<int> out;
    for (const auto& e : radio.log()) {
        if (e.kind == kind) out.push_back(e.address);
    }
    return out;
}

TEST(WholeRadioRead, CopiesBlocksZeroTo787AtCompletion) {
    RadioFixture f;
    f.fillRadioPattern();
    f.state.image = factoryImage();
    // A snapshot taken before the read, used at the end to show that blocks past 787 keep their
    // old contents although the radio's pattern fills them too.
    const RadioImage before = f.state.image;
    WholeRadioRead read(f.state, f.services);
    std::vector<std::pair<int, std::string>> progress;
    // Records every progress change as it happens, so the sequence can be checked after the run
    // and not only the final view.
    read.changed = [&] { progress.emplace_back(read.view().percent, read.view().label); };
    int finished = 0;
    // Adds 1 on success and 100 on failure, so finished == 1 proves exactly one successful
    // completion and no failure call.
    read.finished = [&](bool ok) { finished += ok ? 1 : 100; };

    read.read();
    // Straight after read() the bar is visible at 0 with the contacting label, before any clock
    // time has passed.
    EXPECT_EQ(read.view(), (TransferView{true, 0, "正在与对讲机联络 ！"}));
    // The clock is simulated: 120'000 is a limit in its milliseconds, not in wall time.
    ASSERT_TRUE(f.clock.runUntil([&] { return finished != 0; }, 120'000));
    EXPECT_EQ(finished, 1);

    // Frame 0 twice, then frames 1..199: 201 requests from 0x0000 to 0x31C0.
    const auto reads = addresses(f.radio, Kind::ReadRequest);
    // 201 = 2 requests for frame 0 plus 199 for frames 1..199; each frame covers 0x40 bytes, so
    // frame 199 starts at 199 × 0x40 = 0x31C0.
    ASSERT_EQ(reads.size(), 201u);
    EXPECT_EQ(reads[0], 0x0000);
    EXPECT_EQ(reads[1], 0x0000);
    EXPECT_EQ(reads[2], 0x0040);
    EXPECT_EQ(reads.back(), 0x31C0);

    const RadioImage radioImage = f.radio.image();
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        // Blocks 0..787 must match the radio, and every later block must still equal the snapshot
        // although the radio's pattern reaches those blocks too.
        EXPECT_EQ(f.state.image.block(b), b <= 787 ? radioImage.block(b) : before.block(b)) << b;
    }
    // Progress after answers 1..200; none after the last, so the bar stays at 99.
    ASSERT_FALSE(progress.empty());
    // Index 1 is the second change: its percent is still 0 while its label already names block 1.
    EXPECT_EQ(progress[1], (std::pair<int, std::string>{0, "正在读取 1 数据块"}));
    EXPECT_EQ(read.view().percent, 99);
    EXPECT_EQ(read.view().label, "数据读出正常 ！");
    EXPECT_EQ(f.messages(), std::vector<std::string>{"从对讲机中读取数据完毕 ！"});
    // The limits come from the radio's identity answer and are published into the shared state.
    EXPECT_EQ(f.state.bandLimits, (BandLimits{136, 174, 400, 480}));
}

TEST(WholeRadioRead, AnswerWithOneStrayByteIsCopiedWhole) {
    RadioFaults faults;
    faults.strayBeforeAnswer = -1;  // every answer
    RadioFixture f(faults);
    f.fillRadioPattern();
    WholeRadioRead read(f.state, f.services);
    bool done = false;
    read.finished = [&](bool ok) { done = ok; };
    read.read();
    ASSERT_TRUE(f.clock.runUntil([&] { return done; }, 120'000));
    const RadioImage radioImage = f.radio.image();
    for (int b = 0; b <= 787; ++b)
        EXPECT_EQ(f.state.image.block(b), radioImage.block(b)) << b;
}

struct FaultCase {
    const char* what;
    RadioFaults faults;
};

// Each case starts from a cleared RadioFaults (f = {}), so exactly one fault is set per case.
std::vector<FaultCase> readFaults() {
    std::vector<FaultCase> cases;
    RadioFaults f;
    f.silent = true;
    cases.push_back({"silent radio", f});
    f = {};
    f.wrongTag = true;
    cases.push_back({"wrong identity tag", f});
    f = {};
    f.badEndMarker = true;
    cases.push_back({"bad end marker", f});
    f = {};
    f.shortIdentity = true;
    cases.push_back({"49-byte identity", f});
    f = {};
    // The first 57 answers arrive before the silence, so the failure comes mid-transfer after
    // blocks were already received; the image must still stay unchanged.
    f.silentAfterFrame = 57;
    cases.push_back({"silent after 57 answers", f});
    return cases;
}

TEST(WholeRadioRead, FaultsEndInRetriesThenTheFailureWithTheImageUnchanged) {
    for (const FaultCase& c : readFaults()) {
        SCOPED_TRACE(c.what);
        RadioFixture f(c.faults);
        f.fillRadioPattern();
        f.state.image = factoryImage();
        WholeRadioRead read(f.state, f.services);
        int result = -1;
        read.finished = [&](bool ok) { result = ok ? 1 : 0; };
        read.read();
        // 600'000 simulated ms leaves room for the three retry waits.
        ASSERT_TRUE(f.clock.runUntil([&] { return result != -1; }, 600'000));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(addresses(f.radio, Kind::WakeUp).size(), 4u);  // first try and 3 retries
        // A failed read leaves the whole image as it was, including the blocks that did arrive.
        EXPECT_EQ(f.state.image, factoryImage());
        EXPECT_EQ(f.messages(), std::vector<std::string>{"与对讲机联络失败 ！"});
        EXPECT_EQ(read.view().percent, 0);
        EXPECT_EQ(read.view().label, "与对讲机通讯故障 ！");
        // Port 1 is released after the failure.
        EXPECT_FALSE(f.line.held(1));
    }
}

TEST(WholeRadioRead, AnIdentityBeforeAFailureStaysPublished) {
    RadioFaults faults;
    // Three answers arrive, enough for the identity, and then the silence makes the read fail.
    faults.silentAfterFrame = 3;
    RadioFixture f(faults);
    WholeRadioRead read(f.state, f.services);
    bool ended = false;
    read.finished = [&](bool) { ended = true; };
    read.read();
    ASSERT_TRUE(f.clock.runUntil([&] { return ended; }, 600'000));
    // Although the read fails, the identity answer has already published the limits and the band B
    // status line.
    EXPECT_EQ(f.state.bandLimits, (BandLimits{136, 174, 400, 480}));
    EXPECT_EQ(f.state.status.bandB, " 400-- 480 MHZ");
}

TEST(WholeRadioRead, RefusesASecondStartAndCancelWhileBusy) {
    RadioFixture f;
    WholeRadioRead read(f.state, f.services);
    read.read();
    // The second read() and the cancel request arrive while the first read is busy: each is
    // refused with its own message, and the port is opened only once.
    read.read();
    EXPECT_FALSE(read.requestCancel());
    EXPECT_EQ(f.messages(), (std::vector<std::string>{"正在与对讲机进行读写操作 ！",
                                                      "正在进行读写操作,请勿关窗口 ！,"}));
    EXPECT_EQ(f.line.opens(1), 1);
}

TEST(WholeRadioRead, CancelIsAllowedDuringTheRetryWait) {
    RadioFaults faults;
    faults.silent = true;
    RadioFixture f(faults);
    WholeRadioRead read(f.state, f.services);
    read.read();
    ASSERT_TRUE(f.clock.runUntil(
        [&] { return read.engine().state() == ExchangeEngine::State::RetryWait; }, 10'000));
    // Cancel during RetryWait is accepted, unlike cancel while busy; after 60 further seconds no
    // retry wake-up has been sent.
    EXPECT_TRUE(read.requestCancel());
    f.clock.advanceMs(60'000);
    EXPECT_EQ(addresses(f.radio, Kind::WakeUp).size(), 1u);
}

TEST(WholeRadioRead, PortHeldByAnotherWindowGivesThePortMessage) {
    RadioFixture f;
    // A second engine on the same state and services polls only the identity with kPollTiming and
    // keeps the port open, so the read cannot open it.
    ExchangeEngine poll(f.state, f.services);
    ExchangeParams p;
    p.identityOnly = true;
    p.timing = kPollTiming;
    ASSERT_EQ(poll.start(p), ExchangeEngine::StartResult::Started);
    WholeRadioRead read(f.state, f.services);
    read.read();
    // The read never becomes busy; the port error goes to the prompt dialog, not the message list,
    // and its title and text follow state.language at the moment of each call.
    EXPECT_FALSE(read.busy());
    EXPECT_EQ(f.prompt.messages.size(), 1u);
    EXPECT_EQ(f.prompt.messages[0].title, "操作提示");
    EXPECT_EQ(f.prompt.messages[0].text, "通讯端口打开错误，请正确设置通讯端口 ！");
    f.state.language = Language::English;
    read.read();
    EXPECT_EQ(f.prompt.messages[1].title, "Operate prompt");
    EXPECT_EQ(f.prompt.messages[1].text,
              "Communication port is error, please setting right communication port . ！");
}

TEST(WholeRadioWrite, SendsBlocksZeroTo783InOrder) {
    RadioFixture f;
    f.state.image = factoryImage();
    // Blocks 784..787 are read by a whole read but never written back.
    for (int b = 784; b <= 787; ++b)
        f.state.image.fillBlock(b, 0x42);
    f.state.image.fillBlock(512, 0x00);  // the 5-tone tables are rebuilt before sending
    WholeRadioWrite write(f.state, f.services);
    std::vector<int> percents;
    write.changed = [&] { percents.push_back(write.view().percent); };
    bool done = false;
    write.finished = [&](bool ok) { done = ok; };
    write.write();
    ASSERT_TRUE(f.clock.runUntil([&] { return done; }, 200'000));

    const auto frames = addresses(f.radio, Kind::WriteFrame);
    // 784 frames, one for each of blocks 0..783; the last address 0x30F0 = 783 × 0x10, so each
    // frame carries one 16-byte block.
    ASSERT_EQ(frames.size(), 784u);
    EXPECT_EQ(frames.front(), 0x0000);
    EXPECT_EQ(frames.back(), 0x30F0);
    const RadioImage radioImage = f.radio.image();
    for (int b = 0; b <= 783; ++b)
        EXPECT_EQ(radioImage.block(b), f.state.image.block(b)) << b;
    // Block 512 was zeroed before the write, so finding the low byte of 1981 here shows the tone
    // tables were rebuilt in the image that was sent.
    EXPECT_EQ(radioImage.get(512, 0), 1981 & 0xFF);
    for (int b = 784; b <= 787; ++b)
        EXPECT_EQ(radioImage.get(b, 0), 0xFF);
    EXPECT_EQ(write.view().percent, 99);
    EXPECT_EQ(write.view().label, "参数写入完毕 ！");
    EXPECT_EQ(f.messages(), std::vector<std::string>{"向对讲机写入数据完毕 ！"});
    // The first frame: 0x06 0x58 0x00 0x00 0x10 and block 0.
    const auto& w = f.line.written(1);
    // The first 8 bytes written on port 1 come before the first frame; the frame is 5 header bytes
    // plus 16 data bytes, 21 in all.
    const std::vector<std::uint8_t> firstFrame(w.begin() + 8, w.begin() + 8 + 21);
    std::vector<std::uint8_t> expected = {0x06, 0x58, 0x00, 0x00, 0x10};
    for (int j = 0; j < 16; ++j)
        expected.push_back(f.state.image.get(0, j));
    EXPECT_EQ(firstFrame, expected);
}

TEST(WholeRadioWrite, SendsTheImageAsItStoodAfterItsChecks) {
    RadioFixture f;
    f.state.image = factoryImage();
    // The expected image is the factory image with buildToneTables applied, as the write prepares
    // it before sending.
    const RadioImage checked = [&] {
        RadioImage image = f.state.image;
        buildToneTables(image);
        return image;
    }();
    WholeRadioWrite write(f.state, f.services);
    bool done = false;
    write.finished = [&](bool ok) { done = ok; };
    write.write();
    // After 500 ms the write is under way; the edit below lands in the shared image while frames
    // are still going out.
    f.clock.advanceMs(500);
    // Channel 150 gets a frequency far outside the band limits while the write runs.
    Freq_Encode(f.state.image, "900", 150, 0);
    ASSERT_TRUE(f.clock.runUntil([&] { return done; }, 200'000));
    // The radio must receive the copy that was checked, so the later edit to channel 150 never
    // reaches it; ASSERT stops at the first mismatch.
    for (int b = 0; b <= 783; ++b)
        ASSERT_EQ(f.radio.image().block(b), checked.block(b)) << b;
}

TEST(WholeRadioWrite, RefusesAChannelOutsideTheLimitsAndSendsNothing) {
    RadioFixture f;
    f.state.image = factoryImage();
    // 136 fits 130-179, but 180.5 lies above 179, so channel 3 is refused before any port is
    // opened (opens(1) == 0).
    f.state.bandLimits = {130, 179, 400, 520};
    Freq_Encode(f.state.image, "136", 3, 0);
    Freq_Encode(f.state.image, "180.5", 3, 4);
    WholeRadioWrite write(f.state, f.services);
    write.write();
    EXPECT_FALSE(write.busy());
    EXPECT_EQ(f.line.opens(1), 0);
    ASSERT_EQ(f.prompt.messages.size(), 1u);
    EXPECT_EQ(f.prompt.messages[0].text, "信道 3 中的接收或发射频率超出频率限制范围");
    f.state.language = Language::English;
    write.write();
    // The English text is matched exactly as it stands, spacing included.
    EXPECT_EQ(f.prompt.messages[1].text,
              "Channel 3that Receiving or transmitting frequency  out of frequency limitation "
              "range ");
    EXPECT_EQ(f.prompt.messages[1].title, "Operate prompt");
}

TEST(WholeRadioWrite, ChecksTheChannelsAgainAgainstTheRadioThatAnswers) {
    // Inside the limits in force when the button is pressed, outside the radio's 136-174 MHz:
    // the write stops at the identity, before its first frame.
    RadioFixture f;
    f.state.image = factoryImage();
    f.state.bandLimits = {130, 179, 400, 520};
    // 178 is inside 130-179 but outside the radio's 136-174, which its identity answer installs;
    // the check made then stops the write before any WriteFrame and releases the port.
    Freq_Encode(f.state.image, "178", 7, 0);
    WholeRadioWrite write(f.state, f.services);
    bool ended = false;
    write.finished = [&](bool ok) { ended = !ok; };
    write.write();
    ASSERT_TRUE(f.clock.runUntil([&] { return ended; }, 10'000));
    EXPECT_EQ(f.messages(), std::vector<std::string>{"信道 7 中的接收或发射频率超出频率限制范围"});
    EXPECT_TRUE(addresses(f.radio, Kind::WriteFrame).empty());
    EXPECT_FALSE(write.busy());
    EXPECT_FALSE(f.line.held(1));
    EXPECT_FALSE(write.view().progressVisible);
}

// A retry answered by another radio than the one the exchange began with (the device path
// now leads elsewhere) ends it: nothing more goes to that radio, both are named, and a write
// says what the first radio may hold.
TEST(Transfer, ARetryAnsweredByAnotherRadioEndsTheExchange) {
    // The same scenario runs once for a whole read and once for a RegionExchange write with the
    // options plan, both through their common Transfer base.
    for (const bool writing : {false, true}) {
        SCOPED_TRACE(writing ? "an editor's write" : "the whole read");
        // Three answers and then silence, so the fourth exchange fails and the engine waits to
        // retry.
        RadioFixture f({.silentAfterFrame = 3});
        f.state.image = factoryImage();
        WholeRadioRead read(f.state, f.services);
        RegionExchange region(f.state, f.services, options::kPlan);
        // The cast gives both branches of the conditional the type Transfer&.
        Transfer& t = writing ? static_cast<Transfer&>(region) : read;
        bool failed = false;
        t.finished = [&](bool ok) { failed = !ok; };
        writing ? region.write() : read.read();
        ASSERT_TRUE(f.clock.runUntil(
            [&] { return t.engine().state() == ExchangeEngine::State::RetryWait; }, 60'000));
        RadioIdentity other = f.radio.identity();
        // Changing serial3 makes the identity given to the retry differ from the one the exchange
        // began with.
        other.serial3 = "0002";
        f.radio.setIdentity(other);
        // Clearing the faults lets the retry be answered; clearing the log makes the later size
        // check count only what follows the switch.
        f.radio.setFaults({});
        f.radio.clearLog();
        ASSERT_TRUE(f.clock.runUntil([&] { return failed; }, 60'000));
        std::vector<std::string> expected{
            "应答的是另一台对讲机 TV-8R2 T08R20--240115--0002 01.02.0.3，而不是开始时的 "
            "TV-8R2 T08R20--240115--0001 01.02.0.3。操作已停止 ！"};
        // Three frames acknowledged, the fourth stored without one.
        if (writing) {
            expected.push_back(
                "写入未完成，对讲机已被部分写入：数据块 224-227 (0x0E00-0x0E3F) 可能已改变。"
                "请再次写入 ！");
        }
        EXPECT_EQ(f.messages(), expected);
        EXPECT_EQ(f.radio.log().size(), 1u);  // the retry's wake-up, nothing after it
        EXPECT_EQ(f.state.image, factoryImage());
        // The image is untouched, while the status line shows the serial of the radio that
        // answered last.
        EXPECT_EQ(f.state.status.serial, "T08R20--240115--0002");  // the radio there now
        EXPECT_FALSE(t.busy());
        EXPECT_FALSE(f.line.held(1));
    }
}

TEST(WholeRadioWrite, AMissingAcknowledgeIsReportedFiveSecondsLaterWithoutRetry) {
    RadioFaults faults;
    faults.noAckForFrame = 10;
    RadioFixture f(faults);
    f.state.image = factoryImage();
    WholeRadioWrite write(f.state, f.services);
    std::int64_t failedAt = -1;
    std::int64_t closedAt = -1;
    write.finished = [&](bool ok) {
        if (!ok) failedAt = f.clock.nowMs();
    };
    write.write();
    ASSERT_TRUE(f.clock.runUntil(
        [&] { return write.engine().state() == ExchangeEngine::State::RetryWait; }, 60'000));
    // The moment RetryWait begins, which is when the port is released.
    closedAt = f.clock.nowMs();
    EXPECT_FALSE(f.line.held(1));  // the port is closed at once
    ASSERT_TRUE(f.clock.runUntil([&] { return failedAt >= 0; }, 60'000));
    // The failure is told 5000 simulated ms after RetryWait begins, and no retry wake-up is sent
    // in between.
    EXPECT_EQ(failedAt - closedAt, 5000);
    EXPECT_EQ(addresses(f.radio, Kind::WakeUp).size(), 1u);
    // Ten frames give the range in the message: blocks 0-9, bytes 0x0000 to 10 × 0x10 − 1 =
    // 0x009F.
    EXPECT_EQ(addresses(f.radio, Kind::WriteFrame).size(), 10u);
    // The ten frames that went out whole may be in the radio; the eleventh never went out.
    EXPECT_EQ(f.messages(),
              (std::vector<std::string>{"与对讲机联络失败 ！",
                                        "写入未完成，对讲机已被部分写入：数据块 0-9 "
                                        "(0x0000-0x009F) 可能已改变。请再次写入 ！"}));
    // After the failure the progress bar is hidden and the label names the communication fault.
    EXPECT_FALSE(write.view().progressVisible);
    EXPECT_EQ(write.view().label, "与对讲机通讯故障 ！");
}

}  // namespace
}  // namespace tarvo::link
