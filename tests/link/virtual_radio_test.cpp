/*
 * Drives VirtualRadio in two ways. Direct feeds it bytes itself, one byte time apart, and records
 * each answer with the delay the radio asks for. OnLine goes through a VirtualLine and a port on
 * slot 1, so answers arrive only as the VirtualClock advances. The radio ignores everything until
 * it hears the wake-up. After that it answers read requests and acknowledges write frames once
 * they are complete. It keeps a log of what it heard. Fault counts restart at each wake-up, so a
 * retried exchange meets the same fault.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "link/virtual_clock.h"
#include "link/virtual_line.h"
#include "link/virtual_radio.h"
#include "link/wakeup.h"

namespace tarvo::link {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = VirtualRadio::Event::Kind;

// One byte time on the line in microseconds. Direct adds it before each byte, and 58 bytes take 58
// × 1042 / 1000 = 60 ms in whole milliseconds.
constexpr std::int64_t kByteMicros = 1042;

Bytes wakeUp() {
    return Bytes(kWakeUp.begin(), kWakeUp.end());
}
// A read request is 0x53, the address high and low, and 0x40. Address 0x0E40 with the leading
// acknowledge gives 06 53 0E 40 40.
Bytes readRequest(int address, bool leadingAck = false) {
    Bytes b;
    if (leadingAck) b.push_back(0x06);
    b.insert(b.end(), {0x53, static_cast<std::uint8_t>(address >> 8),
                       static_cast<std::uint8_t>(address & 0xFF), 0x40});
    return b;
}
// A write frame is 06 58, the address, 0x10, then 16 data bytes first, first+1 and so on: 21 bytes
// in all.
Bytes writeFrame(int address, std::uint8_t first = 0x10) {
    Bytes b = {0x06, 0x58, static_cast<std::uint8_t>(address >> 8),
               static_cast<std::uint8_t>(address & 0xFF), 0x10};
    for (int i = 0; i < 16; ++i)
        b.push_back(static_cast<std::uint8_t>(first + i));
    return b;
}

// Talks to the radio directly: bytes in, one byte time apart, and the answers it sends out.
struct Direct {
    struct Answer {
        Bytes bytes;
        // The delay the radio asked for before sending, not a time at which the answer arrived.
        std::int64_t delayMicros;
    };
    VirtualRadio radio;
    std::vector<Answer> answers;
    std::int64_t now = 0;

    explicit Direct(RadioFaults faults = {}, RadioIdentity identity = {})
        : radio(std::move(identity), faults) {
        // The sender only records, so each answer appears in answers at once, however long the
        // delay it carries.
        radio.setSender([this](std::span<const std::uint8_t> b, std::int64_t delay) {
            answers.push_back({Bytes(b.begin(), b.end()), delay});
        });
    }
    // Each byte is stamped one byte time after the previous one, like a steady stream on the line.
    void send(const Bytes& bytes) {
        for (std::uint8_t b : bytes) {
            now += kByteMicros;
            radio.receive(b, now);
        }
    }
    // Moves the clock without sending, so the next byte follows a quiet spell of this length.
    void pause(std::int64_t micros) { now += micros; }
    const Bytes& last() const { return answers.back().bytes; }
};

// Bytes 1 to 12 hold the four limits as single digits, so 137, 175, 401 and 479 become
// 1,3,7,1,7,5,4,0,1,4,7,9. Bytes 13 to 28 hold the tag, the model padded to six characters and the
// version. Bytes 33 to 48 hold the three serials side by side, and byte 49 is the end marker 0x55.
TEST(VirtualRadio, IdentityAnswerIsFiftyBytesOfLimitsTagTextsAndEndMarker) {
    RadioIdentity id;
    id.bandALower = 137;
    id.bandAUpper = 175;
    id.bandBLower = 401;
    id.bandBUpper = 479;
    id.model = "AB";  // padded with spaces
    id.version = "020105";
    id.serial1 = "S11111";
    id.serial2 = "S22222";
    id.serial3 = "S333";
    Direct d({}, id);
    d.send(wakeUp());

    ASSERT_EQ(d.answers.size(), 1u);
    const Bytes& a = d.last();
    ASSERT_EQ(a.size(), 50u);
    EXPECT_EQ(Bytes(a.begin() + 1, a.begin() + 13), (Bytes{1, 3, 7, 1, 7, 5, 4, 0, 1, 4, 7, 9}));
    EXPECT_EQ(std::string(a.begin() + 13, a.begin() + 29), "QTRVAB    020105");
    EXPECT_EQ(std::string(a.begin() + 33, a.begin() + 49), "S11111S22222S333");
    EXPECT_EQ(a[49], 0x55);
    EXPECT_EQ(d.answers[0].delayMicros, 0);
    EXPECT_EQ(d.radio.log(), (std::vector<VirtualRadio::Event>{{Kind::WakeUp, 0}}));
}

TEST(VirtualRadio, IdentityFaults) {
    struct Case {
        const char* name;
        RadioFaults faults;
        // The short answer stops before index 49, so its end byte is not checked.
        std::size_t size;  // 0: no answer at all
        std::string tag;
        std::uint8_t end;
    };
    const Case cases[] = {
        {"wrong tag", {.wrongTag = true}, 50, "QTRX", 0x55},
        {"bad end marker", {.badEndMarker = true}, 50, "QTRV", 0x00},
        {"short", {.shortIdentity = true}, 49, "QTRV", 0},
        {"silent", {.silent = true}, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Direct d(c.faults);
        d.send(wakeUp());
        if (c.size == 0) {
            EXPECT_TRUE(d.answers.empty());
            EXPECT_EQ(d.radio.log().size(), 1u);  // it heard the wake-up all the same
            continue;
        }
        ASSERT_EQ(d.answers.size(), 1u);
        const Bytes& a = d.last();
        EXPECT_EQ(a.size(), c.size);
        EXPECT_EQ(std::string(a.begin() + 13, a.begin() + 17), c.tag);
        if (c.size > 49) {
            EXPECT_EQ(a[49], c.end);
        }
    }
}

// Before any wake-up, requests and frames get no answer, leave no log entry and leave memory at
// 0xFF.
TEST(VirtualRadio, WakeUpIsFoundAfterNoiseAndNothingIsAnsweredBeforeIt) {
    Direct d;
    d.send(readRequest(0x0000, true));
    d.send(writeFrame(0x0000));
    EXPECT_TRUE(d.answers.empty());
    EXPECT_TRUE(d.radio.log().empty());
    EXPECT_EQ(d.radio.memory(0x0000), 0xFF);

    // A partial match must not stop the real sequence that follows from being found.
    d.send({0x50, 0x50, 0x13});  // a false start of the sequence
    // The identity poll sends the sequence a byte at a time; the radio may wait for it.
    for (std::uint8_t b : kWakeUp) {
        // Gaps of 80 ms between wake-up bytes still count as one sequence.
        d.pause(80'000);
        d.send({b});
    }
    ASSERT_EQ(d.answers.size(), 1u);
    EXPECT_TRUE(d.radio.programming());
}

TEST(VirtualRadio, ReadAnswerIsHeaderAndSixtyFourBytesFollowedByOneMore) {
    Direct d;
    for (int i = 0; i < 64; ++i)
        d.radio.setMemory(0x0E40 + i, static_cast<std::uint8_t>(i * 3));
    d.send(wakeUp());
    d.send(readRequest(0x0E40, true));
    // The answers come to three: the identity and two read answers, none for the acknowledge.
    d.send({0x06});  // the application's acknowledge needs no answer
    d.send(readRequest(0x3C80));

    ASSERT_EQ(d.answers.size(), 3u);
    const Bytes& a = d.answers[1].bytes;
    // 4 header bytes, 64 data bytes and one more byte make 69 bytes.
    ASSERT_EQ(a.size(), 69u);
    EXPECT_EQ(Bytes(a.begin(), a.begin() + 4), (Bytes{0x58, 0x0E, 0x40, 0x40}));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(a[4 + static_cast<std::size_t>(i)], i * 3) << i;
    // The adjustment area answers like any other address (unprogrammed here).
    EXPECT_EQ(Bytes(d.last().begin(), d.last().begin() + 5), (Bytes{0x58, 0x3C, 0x80, 0x40, 0xFF}));
    EXPECT_EQ(d.radio.log(),
              (std::vector<VirtualRadio::Event>{
                  {Kind::WakeUp, 0}, {Kind::ReadRequest, 0x0E40}, {Kind::ReadRequest, 0x3C80}}));
}

TEST(VirtualRadio, WriteFrameIsStoredAndAcknowledgedOnlyWhenComplete) {
    Direct d;
    d.send(wakeUp());
    const Bytes frame = writeFrame(0x2E10, 0xA0);
    // With 20 of the 21 bytes sent, nothing is stored or acknowledged.
    d.send(Bytes(frame.begin(), frame.end() - 1));
    EXPECT_EQ(d.answers.size(), 1u);  // only the identity so far
    EXPECT_EQ(d.radio.memory(0x2E1E), 0xFF);

    d.send({frame.back()});
    ASSERT_EQ(d.answers.size(), 2u);
    EXPECT_EQ(d.last(), Bytes{0x06});
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(d.radio.memory(0x2E10 + i), 0xA0 + i) << i;
    // 0x2E20 is just past the frame's 16 bytes and must stay untouched.
    EXPECT_EQ(d.radio.memory(0x2E20), 0xFF);
    EXPECT_EQ(d.radio.log().back(), (VirtualRadio::Event{Kind::WriteFrame, 0x2E10}));
}

TEST(VirtualRadio, WakeUpBytesInsideFrameDataAreData) {
    // A channel name may well read "PROGRAM".
    Direct d;
    d.send(wakeUp());
    // The 16 data bytes are two copies of the 8-byte wake-up. The log holds only 2 entries, so no
    // second wake-up was taken from inside the data.
    Bytes frame = {0x06, 0x58, 0x10, 0x00, 0x10};
    frame.insert(frame.end(), kWakeUp.begin(), kWakeUp.end());
    frame.insert(frame.end(), kWakeUp.begin(), kWakeUp.end());
    d.send(frame);
    ASSERT_EQ(d.answers.size(), 2u);
    EXPECT_EQ(d.last(), Bytes{0x06});
    EXPECT_EQ(d.radio.memory(0x1000), kWakeUp[0]);
    EXPECT_EQ(d.radio.log().size(), 2u);
}

TEST(VirtualRadio, AFrameCutOffByAQuietSpellDoesNotSwallowTheNextWakeUp) {
    Direct d;
    d.send(wakeUp());
    d.send({0x06, 0x58, 0x00, 0x00, 0x10, 0x01, 0x02});  // cut off: the port was closed
    // After this quiet spell, the partial frame is dropped instead of taking the wake-up's bytes
    // as its data.
    d.pause(60'000);
    d.send(wakeUp());
    d.send(readRequest(0x0000, true));
    ASSERT_EQ(d.answers.size(), 3u);
    EXPECT_EQ(d.answers[1].bytes.size(), 50u);
    EXPECT_EQ(d.answers[2].bytes[0], 0x58);
    EXPECT_EQ(d.radio.memory(0x0000), 0xFF);  // the partial frame stored nothing
}

// Read answers 1..n of one exchange: where each header is (1 after a stray byte, 4 after a
// repeated header), -1 when no answer came.
std::vector<int> headers(Direct& d, int requests) {
    std::vector<int> found;
    for (int k = 0; k < requests; ++k) {
        const std::size_t had = d.answers.size();
        d.send(readRequest(64 * k, k == 0));
        if (d.answers.size() == had) {
            found.push_back(-1);
            continue;
        }
        // The answer's 69 bytes and what the line added in front of them.
        const int added = d.last()[0] != 0x58 ? 1 : d.last()[4] == 0x58 ? 4 : 0;
        EXPECT_EQ(d.last().size(), 69u + static_cast<std::size_t>(added));
        found.push_back(added);
        d.send({0x06});
    }
    return found;
}

TEST(VirtualRadio, ReadFaultsCountAnswersWithinAnExchangeAndRestartAtWakeUp) {
    struct Case {
        const char* name;
        RadioFaults faults;
        std::vector<int> headers;
    };
    // Answers are counted from 1 within an exchange. With silentAfterFrame 2, answers 3 and 4
    // never come.
    const Case cases[] = {
        {"stray before answer 2", {.strayBeforeAnswer = 2}, {0, 1, 0, 0}},
        {"stray before every answer", {.strayBeforeAnswer = -1}, {1, 1, 1, 1}},
        {"header twice in answer 3", {.repeatHeaderOfAnswer = 3}, {0, 0, 4, 0}},
        {"silent after 2", {.silentAfterFrame = 2}, {0, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Direct d(c.faults);
        // The same results on the second attempt show that the counts restart at the wake-up.
        for (int attempt = 0; attempt < 2; ++attempt) {  // a retry meets the same fault
            d.send(wakeUp());
            ASSERT_EQ(d.last().size(), 50u);
            EXPECT_EQ(headers(d, 4), c.headers);
        }
    }
    // The stray byte comes first, then the whole answer: its last data byte is the 69th byte
    // and the checksum the 70th.
    Direct d({.strayBeforeAnswer = 1});
    d.radio.setMemory(0x007F, 0x42);
    d.send(wakeUp());
    d.send(readRequest(0x0040, true));
    EXPECT_EQ(Bytes(d.last().begin(), d.last().begin() + 6),
              (Bytes{0x00, 0x58, 0x00, 0x40, 0x40, 0xFF}));
    EXPECT_EQ(d.last()[68], 0x42);
    EXPECT_EQ(d.last().size(), 70u);
}

TEST(VirtualRadio, WriteFaultsDropAcknowledges) {
    struct Case {
        const char* name;
        RadioFaults faults;
        std::vector<bool> acks;
    };
    // noAckForFrame drops only frame 2's acknowledge. silentAfterFrame drops the acknowledge of
    // every frame after the second.
    const Case cases[] = {
        {"no ack for frame 2", {.noAckForFrame = 2}, {true, false, true, true}},
        {"silent after 2", {.silentAfterFrame = 2}, {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Direct d(c.faults);
        for (int attempt = 0; attempt < 2; ++attempt) {
            d.send(wakeUp());
            std::vector<bool> acks;
            for (int k = 0; k < 4; ++k) {
                const std::size_t had = d.answers.size();
                // Frame k fills 16k to 16k+15 with k, k+1 and so on, so the first byte at address
                // 16k is k.
                d.send(writeFrame(16 * k, static_cast<std::uint8_t>(k)));
                acks.push_back(d.answers.size() > had);
            }
            EXPECT_EQ(acks, c.acks);
        }
        // Frames without an acknowledge were stored all the same.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d.radio.memory(16 * k), k) << k;
    }
}

// 250 ms becomes a delay of 250 000 µs on the identity, the read answer and the write acknowledge
// alike.
TEST(VirtualRadio, SlowAnswersAreDelayedIdentityIncluded) {
    Direct d({.answerDelayMs = 250});
    d.send(wakeUp());
    d.send(readRequest(0, true));
    d.send(writeFrame(0));
    ASSERT_EQ(d.answers.size(), 3u);
    for (const auto& a : d.answers)
        EXPECT_EQ(a.delayMicros, 250'000);
}

// Byte i of block b is address 16b+i. 783×16+15 = 0x30FF and 1024×16+15 = 0x400F. 0x0E40 is block
// 228, byte 0.
TEST(VirtualRadio, ImageMapsBlockBToAddressSixteenB) {
    RadioImage image;
    image.set(0, 0, 0x11);
    image.set(783, 15, 0x22);   // 0x30FF
    image.set(1024, 15, 0x33);  // 0x400F
    VirtualRadio radio;
    radio.loadImage(image);
    EXPECT_EQ(radio.memory(0x0000), 0x11);
    EXPECT_EQ(radio.memory(0x30FF), 0x22);
    EXPECT_EQ(radio.memory(0x400F), 0x33);
    // Nothing was set at 0x4010, so it reads 0xFF.
    EXPECT_EQ(radio.memory(0x4010), 0xFF);

    radio.setMemory(0x0E40, 0x44);
    RadioImage back = radio.image();
    EXPECT_EQ(back.get(228, 0), 0x44);
    // Undoing the one change must give back the loaded image, so the round trip altered no other
    // byte.
    back.set(228, 0, 0xFF);
    EXPECT_EQ(back, image);
}

// Through the virtual line: the application's port on slot 1, the radio at the far end.
struct OnLine {
    VirtualClock clock;
    VirtualLine line{clock};
    VirtualRadio radio;
    // port is declared after line, which it is created from, so the line is built first.
    std::unique_ptr<SerialPort> port = line.createPort();

    explicit OnLine(RadioFaults faults = {}) : radio({}, faults) {
        // The radio answers on slot 1, which is the slot the port opens.
        connectToLine(radio, line, 1);
        EXPECT_TRUE(port->open(1, {}));
    }
    void write(const Bytes& bytes) { port->writeBytes(bytes); }
    // Drains every byte that has arrived by the current clock time.
    Bytes take() {
        Bytes b;
        while (port->bytesWaiting() > 0)
            b.push_back(port->readByte());
        return b;
    }
};

TEST(VirtualRadio, OnTheLineAnswersArriveAfterTheirLineTime) {
    OnLine l;
    std::vector<std::string> trace;
    l.radio.trace = [&trace](const std::string& line) { trace.push_back(line); };
    l.write(wakeUp());
    // 8 bytes out, 50 back: the last identity byte lands after 58 byte times.
    l.clock.advanceMs(58 * kByteMicros / 1000);
    EXPECT_EQ(l.port->bytesWaiting(), 49);
    l.clock.advanceMs(1);
    EXPECT_EQ(l.take().size(), 50u);

    l.write(readRequest(0x0100, true));
    l.clock.advanceMs(100);
    const Bytes answer = l.take();
    ASSERT_EQ(answer.size(), 69u);
    EXPECT_EQ(Bytes(answer.begin(), answer.begin() + 4), (Bytes{0x58, 0x01, 0x00, 0x40}));

    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(trace[0].rfind("rx wake-up", 0), 0u) << trace[0];
    EXPECT_EQ(trace[1].rfind("tx identity", 0), 0u) << trace[1];
    // The trace line shows the address and the raw request bytes, without the leading acknowledge.
    EXPECT_EQ(trace[2], "rx read 0x0100: 53 01 00 40");
}

TEST(VirtualRadio, OnTheLineARetryAfterClosingThePortIsAnsweredAgain) {
    OnLine l({.noAckForFrame = 1});
    l.write(wakeUp());
    l.clock.advanceMs(100);
    l.take();
    const Bytes frame = writeFrame(0x0000);
    // 9 of the 21 bytes, then a close and 3 s of quiet, so the partial frame is dropped.
    l.write(Bytes(frame.begin(), frame.begin() + 9));  // the port closes mid-frame
    l.port->close();
    l.clock.advanceMs(3000);

    ASSERT_TRUE(l.port->open(1, {}));
    l.write(wakeUp());
    l.clock.advanceMs(100);
    EXPECT_EQ(l.take().size(), 50u);
    l.write(frame);
    l.clock.advanceMs(100);
    // Frame 1 of the new exchange is again refused its acknowledge, because the fault count
    // restarted at the wake-up.
    EXPECT_TRUE(l.take().empty());  // the same fault meets the retried exchange
    l.write(writeFrame(0x0010));
    l.clock.advanceMs(100);
    EXPECT_EQ(l.take(), Bytes{0x06});
    // The cut-off frame was never completed, so it left no log entry.
    EXPECT_EQ(l.radio.log().size(), 4u);  // two wake-ups and two complete frames
}

}  // namespace
}  // namespace tarvo::link
