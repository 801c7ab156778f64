/*
 * Tests AdjustExchange, which reads and writes the limits row of the alignment table against a
 * virtual radio in virtual time. A read sends one request at 0x3C80, takes the 17 bytes from
 * 0x3C90 into the limits row and keeps the radio's cells 12..15 in radioCarriedCells. A write is
 * refused before any read or when the limits are invalid. Otherwise it sends one 16-byte frame
 * with the new limits and the carried cells. The tests also follow the retries, the fault signal,
 * the prompts and the byte timing on the line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editors/adjust/adjust_exchange.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/adjust/frequency_limits.h"
#include "link_fixture.h"
#include "radio_fixture.h"

namespace tarvo::adjust {
namespace {

using Kind = link::VirtualRadio::Event::Kind;
using link::TransferView;

// Radio address of the limits row: twelve digits for the four limits, followed by the radio's own
// cells.
constexpr int kLimits = 0x3C90;

// The adjustment exchange against a virtual radio on COM1 (limits 136-174 and 400-480 from its
// identity, then 0x21 .. 0x25 at 0x3C9C .. 0x3CA0), with the factory tables, in virtual time.
struct Adjust : link::test::RadioFixture {
    AdjustExchange exchange{state, services};
    std::vector<TransferView> views;
    std::vector<bool> finished;
    int faults = 0;
    Signal<>::Connection faultConnection = state.linkFault.connect([this] { ++faults; });

    explicit Adjust(link::RadioFaults radioFaults = {}) : RadioFixture(radioFaults) {
        state.language = Language::English;
        state.factoryAlignment = factoryAlignmentTable();
        copyFactoryToWorking(state.factoryAlignment, state.workingAlignment);
        for (int i = 0; i < 5; ++i)
            radio.setMemory(0x3C9C + i, static_cast<std::uint8_t>(0x21 + i));
        // Every change of the exchange's view is recorded in order, as is the outcome of each
        // finished transfer.
        exchange.changed = [this] { views.push_back(exchange.view()); };
        exchange.finished = [this](bool ok) { finished.push_back(ok); };
    }
    // Runs virtual time until nothing is pending, and fails the test if that takes longer than 600
    // 000 ms.
    void run() { ASSERT_TRUE(clock.runUntilIdle(600'000)); }
    std::vector<int> radioBytes(int from, int count) const {
        std::vector<int> bytes;
        for (int a = from; a < from + count; ++a)
            bytes.push_back(radio.memory(a));
        return bytes;
    }
    std::vector<int> row9(int columns) const {
        const AlignmentRow& row = state.workingAlignment[kLimitsRow];
        return {row.begin(), row.begin() + columns};
    }
    std::vector<std::uint8_t> memory() const {
        std::vector<std::uint8_t> all;
        for (int a = 0; a < link::VirtualRadio::kMemoryBytes; ++a)
            all.push_back(radio.memory(a));
        return all;
    }
};

TEST(AdjustExchange, TheVirtualRadioHoldsItsIdentityLimits) {
    link::VirtualRadio radio(link::RadioIdentity{.bandALower = 144, .bandAUpper = 148});
    std::vector<int> bytes;
    for (int a = kLimits; a < kLimits + 12; ++a)
        bytes.push_back(radio.memory(a));
    // Each limit is stored as three decimal digits, one per byte: 144 and 148, then 400 and 480
    // for band B.
    EXPECT_EQ(bytes, (std::vector<int>{1, 4, 4, 1, 4, 8, 4, 0, 0, 4, 8, 0}));
    radio.setIdentity(link::RadioIdentity{.bandBLower = 410, .bandBUpper = 470});
    // A new identity rewrites the limits: band B becomes 410 (4, 1, 0) and 470.
    EXPECT_EQ(radio.memory(kLimits + 8), 0);
    EXPECT_EQ(radio.memory(kLimits + 6), 4);
    EXPECT_EQ(radio.memory(kLimits + 7), 1);
    EXPECT_EQ(radio.memory(kLimits + 10), 7);
}

TEST(AdjustExchange, AReadAsksOnceAndTakesTheLimitsIntoRow9Only) {
    Adjust a;
    const RadioImage image = a.state.image;
    AlignmentTable expected = a.state.workingAlignment;
    a.exchange.read();
    a.run();

    EXPECT_EQ(a.addresses(Kind::ReadRequest), std::vector<int>{0x3C80});
    EXPECT_EQ(a.row9(17), a.radioBytes(kLimits, 17));
    // These are the radio's 136, 174, 400 and 480 as digits; columns 12..15 also go to
    // radioCarriedCells.
    EXPECT_EQ(a.row9(12), (std::vector<int>{1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 8, 0}));
    ASSERT_TRUE(a.state.radioCarriedCells);
    EXPECT_EQ(*a.state.radioCarriedCells, (CarriedCells{0x21, 0x22, 0x23, 0x24}));
    // Nothing else changes: the other rows, the image.
    expected[kLimitsRow] = a.state.workingAlignment[kLimitsRow];
    EXPECT_EQ(a.state.workingAlignment, expected);
    EXPECT_EQ(a.state.image, image);

    EXPECT_EQ(a.views.front().label, "Connecting with transceiver. ");
    // The transfer ends at 100 percent with the read's last label, and the success message is the
    // only prompt.
    EXPECT_EQ(a.views.back(), (TransferView{true, 100, "Read optional parameters in gear. "}));
    EXPECT_EQ(a.prompt.messages,
              (std::vector<PromptMessage>{{PromptIcon::Warning, "Operate Prompt",
                                           "Complete reading the data from transceiver."}}));
    EXPECT_EQ(a.finished, std::vector<bool>{true});
}

TEST(AdjustExchange, AWriteBeforeAnyReadIsRefusedAndSendsNothing) {
    Adjust a;
    a.exchange.write();
    a.run();
    EXPECT_TRUE(a.radio.log().empty());
    EXPECT_EQ(a.line.opens(1), 0);
    EXPECT_EQ(a.prompt.messages,
              (std::vector<PromptMessage>{{PromptIcon::Warning, "Operate Prompt",
                                           "Read the optional parameters from the transceiver "
                                           "first. "}}));
}

TEST(AdjustExchange, InvalidLimitsAreNotWritten) {
    // Each pair is a column of the limits row and the value put into it after a good read; each
    // one stops the write before anything is sent.
    const std::pair<int, int> garbles[] = {{1, 10}, {11, 255}, {4, 9}, {6, 3}};
    for (const auto& [column, value] : garbles) {
        SCOPED_TRACE(column);
        Adjust a;
        a.exchange.read();
        a.run();
        a.radio.clearLog();
        a.prompt.messages.clear();
        const auto before = a.memory();
        a.state.workingAlignment[kLimitsRow][static_cast<std::size_t>(column)] =
            static_cast<std::uint8_t>(value);
        a.exchange.write();
        a.run();
        // Neither a frame nor a change to memory reaches the radio; only the warning appears.
        EXPECT_TRUE(a.radio.log().empty());
        EXPECT_EQ(a.memory(), before);
        EXPECT_EQ(a.prompt.messages,
                  (std::vector<PromptMessage>{
                      {PromptIcon::Warning, "Operate Prompt",
                       "Frequency range limits are invalid, nothing written to the transceiver. "}}));
    }
}

TEST(AdjustExchange, AWriteSendsOneFrameOfRow9WithTheRadiosOwnCells) {
    Adjust a;
    a.exchange.read();
    a.run();
    a.prompt.messages.clear();
    a.radio.clearLog();
    std::vector<std::uint8_t> expected = a.memory();
    // New limits 140-170 / 410-500; Default has put zeros into columns 12..15 of the table,
    // which stay the radio's.
    storeLimit(a.state.workingAlignment, 0, Edge::Lower, 140);
    storeLimit(a.state.workingAlignment, 0, Edge::Upper, 170);
    storeLimit(a.state.workingAlignment, 1, Edge::Lower, 410);
    storeLimit(a.state.workingAlignment, 1, Edge::Upper, 500);
    for (std::size_t c = 12; c < 17; ++c)
        a.state.workingAlignment[kLimitsRow][c] = 0;
    a.exchange.write();
    // Cells edited while the write runs do not reach the radio.
    a.clock.advanceMs(100);
    ASSERT_TRUE(a.exchange.busy());
    // This 150 is stored after the frame was taken, so the radio still gets 140.
    storeLimit(a.state.workingAlignment, 0, Edge::Lower, 150);
    a.run();

    EXPECT_EQ(a.addresses(Kind::WriteFrame), std::vector<int>{kLimits});
    // The digits of 140, 170, 410 and 500, then the radio's carried cells in place of the table's
    // zeros. The table's 17th column is not sent, so the radio keeps 0x25 there.
    const std::uint8_t sent[] = {1, 4, 0, 1, 7, 0, 4, 1, 0, 5, 0, 0, 0x21, 0x22, 0x23, 0x24};
    for (int i = 0; i < 16; ++i)
        expected[static_cast<std::size_t>(kLimits + i)] = sent[i];
    EXPECT_EQ(a.memory(), expected);
    // Exactly the described frame went out after the wake-up: 06 58 3C 90 10 and the row.
    const std::vector<std::uint8_t>& written = a.line.written(1);
    ASSERT_GE(written.size(), 21u);
    std::vector<std::uint8_t> frame(written.end() - 21, written.end());
    std::vector<std::uint8_t> described = {0x06, 0x58, 0x3C, 0x90, 0x10};
    described.insert(described.end(), std::begin(sent), std::end(sent));
    EXPECT_EQ(frame, described);

    EXPECT_EQ(a.views.back().label, "Complete writing optional parameters ");
    EXPECT_EQ(a.prompt.messages,
              (std::vector<PromptMessage>{
                  {PromptIcon::Warning, "Operate Prompt",
                   "Complete writing optional parameters to the transceiver."}}));
}

TEST(AdjustExchange, AStrayByteBeforeTheAnswerDoesNotShiftRow9) {
    Adjust a(link::RadioFaults{.strayBeforeAnswer = -1});
    a.exchange.read();
    a.run();
    // The limits row still matches the radio byte for byte, so the data start was found past the
    // stray byte.
    EXPECT_EQ(a.row9(17), a.radioBytes(kLimits, 17));
    EXPECT_EQ(a.finished, std::vector<bool>{true});
}

// A device that answers the request with the header of another address: the answer is not
// taken, every try times out, and row 9 stays as it was.
TEST(AdjustExchange, AnAnswerWithoutItsHeaderIsRetriedAndNeverTaken) {
    link::test::LinkFixture f;
    f.state.factoryAlignment = factoryAlignmentTable();
    copyFactoryToWorking(f.state.factoryAlignment, f.state.workingAlignment);
    const AlignmentTable before = f.state.workingAlignment;
    int faults = 0;
    Signal<>::Connection c = f.state.linkFault.connect([&] { ++faults; });
    const std::vector<std::uint8_t> request = {0x06, 0x53, 0x3C, 0x80, 0x40};
    // The header names 0x3C90 instead of the requested 0x3C80; the rest is filler up to the 69
    // bytes of an answer.
    std::vector<std::uint8_t> answer = {0x58, 0x3C, 0x90, 0x40};
    answer.resize(69, 0x07);
    int requests = 0;
    f.device.onByte = [&](std::uint8_t) {
        // Every wake-up gets the identity answer, so the exchange gets as far as sending its
        // request.
        if (f.device.heardWakeUp()) f.reply(link::test::identityAnswer());
        const auto& h = f.device.heard;
        // Replies only when the bytes heard so far end with the full request.
        if (h.size() >= request.size() && std::equal(request.begin(), request.end(),
                                                     h.end() - static_cast<long>(request.size()))) {
            ++requests;
            f.reply(answer);
        }
    };
    AdjustExchange exchange(f.state, f.services);
    exchange.read();
    ASSERT_TRUE(f.clock.runUntilIdle(600'000));
    // The four requests are the first try and three retries; the failure is reported once through
    // linkFault and never as a prompt.
    EXPECT_EQ(requests, 4);
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(f.state.workingAlignment, before);
    EXPECT_FALSE(f.state.radioCarriedCells);
    EXPECT_TRUE(f.prompt.messages.empty());
}

TEST(AdjustExchange, AFinalFailureRaisesOnlyTheStatusPanel) {
    Adjust a(link::RadioFaults{.silent = true});
    const AlignmentTable before = a.state.workingAlignment;
    a.exchange.read();
    a.run();
    EXPECT_TRUE(a.prompt.messages.empty());
    EXPECT_EQ(a.faults, 1);
    EXPECT_EQ(a.finished, std::vector<bool>{false});
    // A silent radio never gets past connecting, so the last view stays at 0 percent.
    EXPECT_EQ(a.views.back(), (TransferView{true, 0, "Connecting with transceiver. "}));
    EXPECT_EQ(a.state.workingAlignment, before);
    // The first try and three retries.
    EXPECT_EQ(a.line.opens(1), 4);
}

// Byte by byte: the first byte 15 ms after the frame is prepared, then every 10 ms; the reply
// timer 1000 ms after the last byte; 2000 ms before the next try.
TEST(AdjustExchange, BytesGoOneByOneAndASilentLineRetriesAfterItsTimers) {
    link::test::LinkFixture f;
    std::vector<std::int64_t> heardAt;
    f.device.onByte = [&](std::uint8_t) { heardAt.push_back(f.clock.nowMs()); };
    AdjustExchange exchange(f.state, f.services);
    exchange.read();
    ASSERT_TRUE(f.clock.runUntilIdle(600'000));

    // Eight bytes are sent per wake-up; the radio never answers, so each try ends there.
    ASSERT_EQ(heardAt.size(), 4u * 8u);  // four wake-ups, never answered
    // Each byte is heard a byte's line time (1.04 ms) after it was sent.
    std::vector<std::int64_t> first(heardAt.begin(), heardAt.begin() + 8);
    // Bytes sent at 15, 25, ... 85 ms arrive 1.04 ms later, which shows as 16, 26, ... 86 in whole
    // milliseconds.
    EXPECT_EQ(first, (std::vector<std::int64_t>{16, 26, 36, 46, 56, 66, 76, 86}));
    // Last byte sent at 85 ms, reply time-out at 1085 ms, retry at 3085 ms, its first byte
    // 15 ms on.
    EXPECT_EQ(heardAt[8], 3101);
}

}  // namespace
}  // namespace tarvo::adjust
