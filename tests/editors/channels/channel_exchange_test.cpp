/*
 * Drives ChannelExchange against a simulated radio on a virtual clock and checks both what crosses
 * the line and what ends up in the editor's image. The ChannelRadio fixture routes the exchange's
 * changed and loaded callbacks, and the state's linkFault signal, into recorded vectors and a
 * counter. Each test can then call read() or write(), run the clock until idle, and compare the
 * radio's event log and memory, the state image, the progress views and the prompt messages. The
 * tests cover frame order and which blocks are kept, how answers are stored by row, refusals,
 * retries on a silent radio, and restarting a read that stopped partway. A final test parses names
 * from a hand-built answer store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/freq_codec.h"
#include "editors/channels/channel_editing.h"
#include "editors/channels/channel_exchange.h"
#include "editors/factory_image.h"
#include "radio_fixture.h"

namespace tarvo::channels {
namespace {

using Kind = link::VirtualRadio::Event::Kind;
using link::TransferView;

// The channel editor's exchange against a virtual radio on COM1, in virtual time.
struct ChannelRadio : link::test::RadioFixture {
    // Built from the base fixture's state and services, which are constructed before any member of
    // this struct.
    ChannelExchange exchange{state, services};
    std::vector<TransferView> views;
    std::vector<RadioNames> loaded;
    int faults = 0;
    // Counts each linkFault emission; the failure test expects exactly one per failed exchange,
    // whether read or write.
    Signal<>::Connection faultConnection = state.linkFault.connect([this] { ++faults; });

    explicit ChannelRadio(link::RadioFaults radioFaults = {}) : RadioFixture(radioFaults) {
        // Every change notification snapshots view(), so views holds the whole progress history in
        // order, from the connecting view to the final label.
        exchange.changed = [this] { views.push_back(exchange.view()); };
        exchange.loaded = [this](const RadioNames& names) { loaded.push_back(names); };
    }
    // The 600'000 bound stops an exchange that never settles; reaching it fails the test instead
    // of hanging.
    void run() { ASSERT_TRUE(clock.runUntilIdle(600'000)); }
    // Addresses of the logged events of one kind, in the order the radio logged them, so tests can
    // compare whole frame sequences.
    std::vector<int> addresses(Kind kind) const {
        std::vector<int> out;
        for (const auto& e : radio.log()) {
            if (e.kind == kind) out.push_back(e.address);
        }
        return out;
    }
    // One wake-up is logged per connection attempt, so this counts attempts, including retries.
    int wakeUps() const {
        int n = 0;
        for (const auto& e : radio.log())
            n += e.kind == Kind::WakeUp ? 1 : 0;
        return n;
    }
    RadioImage::Block radioBlock(int block) const { return radio.image().block(block); }
};

// The address in the header of stored answer n (the header may come after a stray byte).
int headerAddress(const ReadFrameBuffer& answers, int n) {
    // dataStart points just past the 4-byte header, so start - 3 and start - 2 are the address
    // high and low bytes. For example, the lead 0x00 followed by 0x58 0x13 0x10 0x40 gives start 5
    // and the address 0x1310.
    const ReadFrameBuffer::Row& row = answers.row(n);
    const int start = ReadFrameBuffer::dataStart(row);
    return row[static_cast<std::size_t>(start - 3)] * 256 +
           row[static_cast<std::size_t>(start - 2)];
}

TEST(ChannelExchange, ReadAlternatesChannelAndNameFramesAndKeepsFramesZeroTo49) {
    ChannelRadio r;
    r.fillRadioPattern();
    // Channel 5's name as the radio spells it.
    const std::uint8_t name[] = {0x11, 0x12, 0x01, 0x02, 0xFB, 0xFF};
    // Writes the six bytes at the name record of channel 5 (0x1000 plus 16 bytes per channel) in
    // the radio's memory.
    for (int j = 0; j < 6; ++j)
        r.radio.setMemory(0x1000 + 16 * 5 + j, name[j]);
    // Blocks 200-203 and 456-459 are what frame 50 of each region covers; pre-filling them with
    // 0xAA shows that the read fetches them but does not copy them into the image.
    for (int b : {200, 201, 202, 203, 456, 457, 458, 459})
        r.state.image.fillBlock(b, 0xAA);
    const RadioImage before = r.state.image;

    r.exchange.read();
    r.run();

    std::vector<int> expected;
    // 51 pairs of 64-byte frames, channel frame k at 64 * k followed by name frame k at 0x1000 +
    // 64 * k. The pair k = 50 reaches past channel 199.
    for (int k = 0; k <= 50; ++k) {
        expected.push_back(64 * k);
        expected.push_back(0x1000 + 64 * k);
    }
    EXPECT_EQ(r.addresses(Kind::ReadRequest), expected);
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        // Only channel blocks 0-199 and name blocks 256-455 take the radio's content; every other
        // block must equal the image from before the read.
        const bool kept = b < 200 || (b >= 256 && b < 456);
        EXPECT_EQ(r.state.image.block(b), kept ? r.radioBlock(b) : before.block(b)) << b;
    }
    // Channel frame k is kept in row k + 1 and name frame k in row k + 2 of their stores.
    EXPECT_EQ(headerAddress(r.exchange.channelAnswers(), 1), 0x0000);
    // Frame 50 of the channel region starts at 64 * 50 = 0x0C80 and sits in row 51.
    EXPECT_EQ(headerAddress(r.exchange.channelAnswers(), 51), 0x0C80);
    EXPECT_EQ(headerAddress(r.exchange.nameAnswers(), 2), 0x1000);
    EXPECT_EQ(headerAddress(r.exchange.nameAnswers(), 52), 0x1C80);

    // loaded fires once per read, carrying a name for each of the kRows channels taken from the
    // stored name answers.
    ASSERT_EQ(r.loaded.size(), 1u);
    EXPECT_EQ(r.loaded[0][5], "AB12+");
    for (int c = 0; c < kRows; ++c)
        EXPECT_TRUE(r.loaded[0][static_cast<std::size_t>(c)]) << c;

    EXPECT_EQ(r.messages(), std::vector<std::string>{"从对讲机中读取数据完毕 ！"});
    // The read also sets the band limits in the state.
    EXPECT_EQ(r.state.bandLimits, (BandLimits{136, 174, 400, 480}));
    ASSERT_GE(r.views.size(), 3u);
    EXPECT_EQ(r.views.front(), (TransferView{true, 0, "正在与对讲机联络 ！"}));
    EXPECT_EQ(r.views[1], (TransferView{true, 3, "正在读取 2 数据块"}));
    EXPECT_EQ(r.views[r.views.size() - 2], (TransferView{true, 100, "正在读取 52 数据块"}));
    EXPECT_EQ(r.views.back(), (TransferView{true, 100, "信道数据读出正常 ！"}));
    EXPECT_FALSE(r.exchange.busy());
    // After a finished read the line on port 1 is no longer held.
    EXPECT_FALSE(r.line.held(1));
}

TEST(ChannelExchange, WriteSendsTheRecordAndNameOfEachOfThe200Channels) {
    ChannelRadio r;
    // Zeroing the radio makes any byte the write did not send visible as 0x00.
    for (int a = 0; a < 0x2000; ++a)
        r.radio.setMemory(a, 0x00);
    r.state.image = factoryImage();
    // Gives each name record a distinct first byte, so a name frame sent to the wrong address
    // would be caught.
    for (int c = 0; c < kRows; ++c)
        r.state.image.set(nameBlock(c), 0, static_cast<std::uint8_t>(c));
    // Memory outside the two regions is never sent, whatever the image holds there.
    r.state.image.fillBlock(200, 0x77);
    r.state.image.fillBlock(456, 0x77);

    r.exchange.write();
    r.run();

    std::vector<int> expected;
    // Unlike the read, the write sends one 16-byte frame per record: channel c at 16 * c, then its
    // name at 0x1000 + 16 * c.
    for (int c = 0; c < kRows; ++c) {
        expected.push_back(16 * c);
        expected.push_back(0x1000 + 16 * c);
    }
    EXPECT_EQ(r.addresses(Kind::WriteFrame), expected);
    for (int c = 0; c < kRows; ++c) {
        EXPECT_EQ(r.radioBlock(channelBlock(c)), r.state.image.block(channelBlock(c))) << c;
        EXPECT_EQ(r.radioBlock(nameBlock(c)), r.state.image.block(nameBlock(c))) << c;
    }
    EXPECT_EQ(r.radio.memory(0x0C80), 0x00);
    EXPECT_EQ(r.radio.memory(0x1C80), 0x00);

    EXPECT_EQ(r.messages(), std::vector<std::string>{"向对讲机写入数据完毕 ！"});
    ASSERT_GE(r.views.size(), 3u);
    EXPECT_EQ(r.views.front(), (TransferView{true, 0, "正在与对讲机联络 ！"}));
    EXPECT_EQ(r.views[1], (TransferView{true, 0, "正在写入  0  信道"}));
    // The next-to-last view is for channel 198 at 99 percent; the last view swaps in the
    // completion label.
    EXPECT_EQ(r.views[r.views.size() - 2], (TransferView{true, 99, "正在写入  198  信道"}));
    EXPECT_EQ(r.views.back().label, "信道数据写入完毕 ！");
    // The English label is spelled exactly as the code produces it.
    EXPECT_EQ(writingChannel(Language::English, 7), "Writeing  7  Channel");
}

TEST(ChannelExchange, WriteIsRefusedWhileAChannelIsOutsideTheBandLimits) {
    struct Case {
        const char* frequency;
        bool starts;
    };
    // 175 is outside the 136-174 and 400-480 limits, but the test expects 174.995 to be accepted,
    // so the check lets through a frequency just above the integer upper limit.
    for (const Case c : {Case{"175", false}, Case{"174.995", true}}) {
        SCOPED_TRACE(c.frequency);
        ChannelRadio r;
        r.state.bandLimits = {136, 174, 400, 480};
        r.state.image = factoryImage();
        setNewChannelDefaults(r.state.image, 12);
        Freq_Encode(r.state.image, c.frequency, channelBlock(12), field::kRxFreq);
        Freq_Encode(r.state.image, c.frequency, channelBlock(12), field::kTxFreq);

        // The check runs inside write() itself: busy() right after the call tells whether the
        // exchange started.
        r.exchange.write();
        EXPECT_EQ(r.exchange.busy(), c.starts);
        if (c.starts) {
            EXPECT_TRUE(r.prompt.messages.empty());
            continue;
        }
        const PromptMessage refusal{PromptIcon::Warning, "操作提示",
                                    "信道 12 中的接收或发射频率超出频率限制范围"};
        EXPECT_EQ(r.prompt.messages, std::vector<PromptMessage>{refusal});
        // Five seconds of virtual time pass without any byte written to port 1, so a refused write
        // never opens the exchange.
        r.clock.advanceMs(5000);
        EXPECT_TRUE(r.line.written(1).empty());
    }
}

TEST(ChannelExchange, AnExchangeWithoutAnswerFailsAfterItsRetries) {
    struct Case {
        bool read;
        int attempts;
    };
    // A silent radio gets 4 connection attempts on a read and 2 on a write before the exchange
    // gives up.
    for (const Case c : {Case{true, 4}, Case{false, 2}}) {
        SCOPED_TRACE(c.read ? "read" : "write");
        ChannelRadio r({.silent = true});
        const RadioImage before = r.state.image;
        c.read ? r.exchange.read() : r.exchange.write();
        r.run();
        EXPECT_EQ(r.wakeUps(), c.attempts);
        EXPECT_EQ(r.messages(), std::vector<std::string>{"与对讲机联络失败 ！"});
        EXPECT_EQ(r.faults, 1);
        // A failed exchange leaves the image, the busy flag and the engine exactly as they were
        // before it started.
        EXPECT_EQ(r.state.image, before);
        EXPECT_FALSE(r.exchange.busy());
        EXPECT_EQ(r.exchange.engine().state(), link::ExchangeEngine::State::Idle);
    }
}

TEST(ChannelExchange, AReadThatStopsHalfWayChangesNothingAndARetryStartsFromChannelZero) {
    // The radio goes quiet after 31 answers in the first attempt only.
    ChannelRadio r({.silentAfterFrame = 31});
    r.fillRadioPattern();
    r.exchange.read();
    r.clock.runUntil([&] { return r.wakeUps() == 2; }, 60'000);
    // Once the second attempt has begun, the image is still untouched, so a read commits nothing
    // until all of its frames have arrived.
    EXPECT_EQ(r.state.image, RadioImage());
    r.radio.setFaults({});
    r.run();
    const std::vector<int> reads = r.addresses(Kind::ReadRequest);
    // 32 requests from the broken first attempt, then the full 102 of a complete read.
    ASSERT_EQ(reads.size(), 32u + 102u);
    // The retry begins again at channel frame 0 and name frame 0x1000 instead of resuming at frame
    // 31.
    EXPECT_EQ(reads[32], 0x0000);
    EXPECT_EQ(reads[33], 0x1000);
    EXPECT_EQ(r.state.image.block(nameBlock(199)), r.radioBlock(nameBlock(199)));
    EXPECT_EQ(r.messages(), std::vector<std::string>{"从对讲机中读取数据完毕 ！"});
}

TEST(ChannelExchange, BusyAndPortRefusals) {
    ChannelRadio r;
    r.exchange.read();
    // 300 ms into the read the exchange is busy; a second read or write, and a cancel request, are
    // each refused with a message instead of being queued.
    r.clock.advanceMs(300);
    ASSERT_TRUE(r.exchange.busy());
    r.exchange.read();
    r.exchange.write();
    // requestCancel returns false while busy and only raises the do-not-close warning.
    EXPECT_FALSE(r.exchange.requestCancel());
    EXPECT_EQ(r.messages(), (std::vector<std::string>{"正在与对讲机进行读写操作 ！",
                                                      "正在与对讲机进行读写操作 ！",
                                                      "正在进行读写操作,请勿关窗口 ！,"}));
    r.run();

    ChannelRadio noPort;
    // The fixture's radio is on port 1, so port 7 makes read() fail its port check before any
    // progress is shown.
    noPort.state.portNumber = 7;
    noPort.state.language = Language::English;
    noPort.exchange.read();
    const PromptMessage portError{
        PromptIcon::Warning, "Operate prompt",
        "Communication port is error, please setting right communication port . ！"};
    EXPECT_EQ(noPort.prompt.messages, std::vector<PromptMessage>{portError});
    EXPECT_FALSE(noPort.exchange.view().progressVisible);
    EXPECT_FALSE(noPort.exchange.busy());
}

TEST(ChannelExchange, ClearThenWriteEmptiesEveryChannelAndNameInTheRadio) {
    ChannelRadio r;
    r.state.image = factoryImage();
    r.radio.loadImage(r.state.image);
    ChannelEditing grid(r.state);
    grid.refresh();
    // clearAll empties every channel in the state image, and the following write must carry those
    // empty records to the radio.
    grid.clearAll();
    r.exchange.write();
    r.run();
    for (int c = 0; c < kRows; ++c) {
        for (int j = 0; j < 16; ++j) {
            // Both the channel record and the name record of each channel end as 0xFF in the
            // radio.
            EXPECT_EQ(r.radio.memory(16 * c + j), 0xFF);
            EXPECT_EQ(r.radio.memory(0x1000 + 16 * c + j), 0xFF);
        }
    }
}

TEST(ChannelExchange, RadioNamesComeOnlyFromAddressesOfTheNameRegion) {
    struct Answer {
        std::vector<std::uint8_t> lead;  // bytes before the header
        std::uint8_t high;
        std::uint8_t low;
        int bytes;  // how many bytes of the answer arrived
    };
    // Each answer's address decides which channels its four name records fill: (address - 0x1000)
    // / 16 gives the first channel. For example, 0x1310 gives channel 49, while 0x2FF0, 0x1C80 and
    // 0x0FC0 fall past channel 199 or below the region.
    const Answer answers[] = {
        {{}, 0x10, 0x00, 69},      // row 2: channels 0..3
        {{0x00}, 0x13, 0x10, 69},  // row 3: channels 49..52, after a stray byte
        {{}, 0x2F, 0xF0, 69},      // row 4: channel 511: none
        {{}, 0x1C, 0x80, 69},      // row 5: channels 200..203: none
        {{}, 0x0F, 0xC0, 69},      // row 6: below the name region: none
        {{}, 0x11, 0x00, 40},      // row 7: too short to hold its data: none
    };
    ReadFrameBuffer store;
    int row = 2;
    for (const Answer& a : answers) {
        std::vector<std::uint8_t> bytes = a.lead;
        // A header of 0x58, the address high and low bytes, and 0x40, followed by four 16-byte
        // name records whose first two bytes vary by q.
        bytes.insert(bytes.end(), {0x58, a.high, a.low, 0x40});
        for (int q = 0; q < 4; ++q) {
            std::vector<std::uint8_t> block(16, 0xFF);
            block[0] = static_cast<std::uint8_t>(0x11 + q);
            block[1] = 0x01;
            bytes.insert(bytes.end(), block.begin(), block.end());
        }
        // Resizes to the arrived byte count. 68 bytes (69 with the stray byte) are padded with one
        // zero or kept as they are, while 40 truncates the answer inside its data.
        bytes.resize(static_cast<std::size_t>(a.bytes), 0x00);
        store.store(row++, bytes.data(), static_cast<int>(bytes.size()));
    }
    // Rows 2 through 7: row ends at 8 after the loop.
    const RadioNames names = radioNamesFromAnswers(store, 2, row - 1);
    std::vector<int> named;
    for (int c = 0; c < kRows; ++c) {
        if (names[static_cast<std::size_t>(c)]) named.push_back(c);
    }
    EXPECT_EQ(named, (std::vector<int>{0, 1, 2, 3, 49, 50, 51, 52}));
    EXPECT_EQ(names[0], "A1");
    EXPECT_EQ(names[3], "D1");
    // Channel 50 is the second record (q = 1) of the answer at 0x1310.
    EXPECT_EQ(names[50], "B1");
}

}  // namespace
}  // namespace tarvo::channels
