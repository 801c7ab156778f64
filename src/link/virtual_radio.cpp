/*
 * Simulates the radio end of the programming protocol. receive takes the bytes one at a time,
 * searches for the wake-up sequence, then collects read requests and write frames in a small state
 * machine. readRequest answers from a 64 KiB memory, and writeFrame stores into it. Every reply
 * goes through answer to the sender that connectToLine routes to VirtualLine::sendToApplication,
 * so replies arrive paced in virtual time. RadioFaults pick misbehaviour by counters that wakeUp
 * resets, except the wake-up count.
 */
#include "link/virtual_radio.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "link/wakeup.h"

namespace tarvo::link {

namespace {

constexpr std::uint8_t kStrayByte = 0x00;
constexpr int kReadRequestBytes = 4;  // 'S', address high, address low, length
constexpr int kWriteFrameRest = 20;   // 'X', address high, address low, length, 16 data bytes

// Each byte becomes two hex digits and a space, and the last space is removed: {0x53, 0x00} gives
// "53 00".
std::string hexBytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    char cell[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(cell, sizeof cell, "%02X ", b);
        text += cell;
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::string hexAddress(int address) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(address) & 0xFFFFu);
    return text;
}

// A band limit goes out as three digit values: 136 -> 1, 3, 6.
void putLimit(std::vector<std::uint8_t>& out, int limit) {
    // Out-of-range limits are clamped first: 1200 goes out as 9, 9, 9 and -5 as 0, 0, 0.
    const int v = std::clamp(limit, 0, 999);
    out.push_back(static_cast<std::uint8_t>(v / 100));
    out.push_back(static_cast<std::uint8_t>(v / 10 % 10));
    out.push_back(static_cast<std::uint8_t>(v % 10));
}

// Writes exactly length bytes, cutting the text or padding it with spaces: "AB" with length 4
// gives A, B, space, space.
void putText(std::vector<std::uint8_t>& out, const std::string& text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '});
    }
}

std::uint8_t checksum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (std::uint8_t b : bytes)
        sum += b;
    return static_cast<std::uint8_t>(sum & 0xFFu);
}

}  // namespace

VirtualRadio::VirtualRadio(RadioIdentity identity, RadioFaults faults)
    : identity_(std::move(identity)), faults_(faults), memory_(kMemoryBytes, 0xFF) {
    storeLimits();
}

void VirtualRadio::setIdentity(const RadioIdentity& identity) {
    identity_ = identity;
    storeLimits();
}

void VirtualRadio::storeLimits() {
    std::vector<std::uint8_t> digits;
    for (int limit : {identity_.bandALower, identity_.bandAUpper, identity_.bandBLower,
                      identity_.bandBUpper}) {
        putLimit(digits, limit);
    }
    for (std::size_t i = 0; i < digits.size(); ++i)
        setMemory(kLimitsAddress + static_cast<int>(i), digits[i]);
}

std::vector<std::uint8_t> VirtualRadio::identityAnswer() const {
    // Offset 0 and 29..32 carry nothing the application reads.
    std::vector<std::uint8_t> out;
    out.reserve(kIdentityBytes);
    out.push_back(0x00);
    putLimit(out, identity_.bandALower);
    putLimit(out, identity_.bandAUpper);
    putLimit(out, identity_.bandBLower);
    putLimit(out, identity_.bandBUpper);
    putText(out, faults_.wrongTag ? "QTRX" : "QTRV", 4);  // offsets 13..16
    putText(out, identity_.model, 6);                     // 17..22
    putText(out, identity_.version, 6);                   // 23..28
    out.insert(out.end(), 4, 0x00);                       // 29..32
    putText(out, identity_.serial1, 6);                   // 33..38
    putText(out, identity_.serial2, 6);                   // 39..44
    putText(out, identity_.serial3, 4);                   // 45..48
    out.push_back(faults_.badEndMarker ? 0x00 : kIdentityEnd);
    // Exactly 50 bytes: the application takes the answer at its 50th byte and empties the
    // input, so a byte sent after it would wait in front of the first read answer.
    if (faults_.shortIdentity) out.resize(kIdentityBytes - 1);
    return out;
}

std::uint8_t VirtualRadio::memory(int address) const {
    // The mask wraps addresses, so a 64-byte read at 0xFFF0 continues at 0x0000.
    return memory_[static_cast<std::size_t>(address) & 0xFFFFu];
}

void VirtualRadio::setMemory(int address, std::uint8_t value) {
    memory_[static_cast<std::size_t>(address) & 0xFFFFu] = value;
}

void VirtualRadio::loadImage(const RadioImage& image) {
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        const RadioImage::Block& block = image.block(b);
        std::copy(block.begin(), block.end(),
                  memory_.begin() + static_cast<std::ptrdiff_t>(b) * RadioImage::kBlockSize);
    }
}

RadioImage VirtualRadio::image() const {
    RadioImage image;
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        RadioImage::Block block;
        const auto from = memory_.begin() + static_cast<std::ptrdiff_t>(b) * RadioImage::kBlockSize;
        std::copy(from, from + RadioImage::kBlockSize, block.begin());
        image.setBlock(b, block);
    }
    return image;
}

void VirtualRadio::receive(std::uint8_t byte, std::int64_t nowMicros) {
    // A frame cut off by the application (time-out, port closed) must not swallow the
    // wake-up of the next attempt: after a quiet spell the radio waits for a command again.
    // (The wake-up itself may come slowly, a byte at a time.)
    if (lastByteMicros_ >= 0 && nowMicros - lastByteMicros_ > kFrameGapMicros &&
        state_ != State::Command) {
        note("rx incomplete frame dropped: " + hexBytes(frame_));
        state_ = State::Command;
        frame_.clear();
    }
    // Because lastByteMicros_ starts at -1, the first byte ever never counts as coming after a
    // gap. A gap of exactly kFrameGapMicros keeps the frame.
    lastByteMicros_ = nowMicros;

    switch (state_) {
        case State::Command: {
            // recent_ holds the last eight bytes, and std::equal over both ranges matches only
            // when it is full and equal to kWakeUp. The search runs only between frames, so
            // wake-up bytes inside a frame count as frame data until a quiet spell resets the
            // state.
            recent_.push_back(byte);
            if (recent_.size() > kWakeUp.size()) recent_.erase(recent_.begin());
            if (std::equal(recent_.begin(), recent_.end(), kWakeUp.begin(), kWakeUp.end())) {
                recent_.clear();
                wakeUp();
                return;
            }
            if (!programming_) return;
            // Acknowledges (0x06, also the first byte of every write frame) need no answer.
            if (byte == kReadCommand || byte == kDataHeader) {
                state_ = byte == kReadCommand ? State::ReadRequest : State::WriteFrame;
                frame_.assign(1, byte);
                // Clearing the window keeps bytes heard before a frame from joining later bytes in
                // a wake-up match.
                recent_.clear();
            }
            return;
        }
        case State::ReadRequest:
            frame_.push_back(byte);
            // The state returns to Command before the request is handled, so the next byte starts
            // afresh even when the request is dropped.
            if (frame_.size() == kReadRequestBytes) {
                state_ = State::Command;
                readRequest();
            }
            return;
        case State::WriteFrame:
            frame_.push_back(byte);
            // The fourth byte is the length, and anything but kWriteLength abandons the frame.
            // kWriteFrameRest counts from 'X', because the acknowledge before it was ignored in
            // Command state.
            if (frame_.size() == 4 && byte != kWriteLength) {
                note("rx unknown frame dropped: " + hexBytes(frame_));
                state_ = State::Command;
            } else if (frame_.size() == kWriteFrameRest) {
                state_ = State::Command;
                writeFrame();
            }
            return;
    }
}

bool VirtualRadio::quiet() const {
    // silentAfterFrame uses replies_, which is reset at each wake-up. silentFromWakeUp uses
    // wakeUps_, which is never reset and is counted before this test, so with 2 the first wake-up
    // is answered and every later one is not.
    return faults_.silent ||
           (faults_.silentAfterFrame > 0 && replies_ >= faults_.silentAfterFrame) ||
           (faults_.silentFromWakeUp > 0 && wakeUps_ >= faults_.silentFromWakeUp);
}

void VirtualRadio::note(const std::string& line) const {
    if (trace) trace(line);
}

void VirtualRadio::answer(std::span<const std::uint8_t> bytes, const std::string& what,
                          int extraDelayMs) {
    if (trace) {
        trace("tx " + what + ": " +
              (bytes.size() <= 8 ? hexBytes(bytes) : std::to_string(bytes.size()) + " bytes"));
    }
    // Milliseconds become microseconds for the line. With no sender set, the answer goes nowhere.
    if (sender_) sender_(bytes, std::int64_t{faults_.answerDelayMs + extraDelayMs} * 1000);
}

void VirtualRadio::wakeUp() {
    // Resetting the counters makes fault numbers count from 1 again in every exchange. The wake-up
    // is logged even when the radio stays silent.
    programming_ = true;
    state_ = State::Command;
    readAnswers_ = 0;
    writeFrames_ = 0;
    replies_ = 0;
    ++wakeUps_;
    log_.push_back({Event::Kind::WakeUp, 0});
    note("rx wake-up: " + hexBytes(kWakeUp));
    if (quiet()) {
        note("   (silent: no identity)");
        return;
    }
    const std::vector<std::uint8_t> identity = identityAnswer();
    answer(identity,
           "identity " + identity_.model + " " + identity_.version + " " +
               std::to_string(identity_.bandALower) + "-" + std::to_string(identity_.bandAUpper) +
               "/" + std::to_string(identity_.bandBLower) + "-" +
               std::to_string(identity_.bandBUpper),
           wakeUps_ == 1 ? faults_.firstIdentityDelayMs : 0);
    // The tail is a separate answer, so the line queues it behind the identity. With byteMicros
    // 1042 and an idle line, the 50 bytes end at 52,100 µs and a 10 ms tail arrives at 53,142 µs.
    if (faults_.identityTailMs > 0) {
        static constexpr std::uint8_t kTail = 0xAA;
        answer(std::span(&kTail, 1), "identity's 51st byte", faults_.identityTailMs);
    }
}

void VirtualRadio::readRequest() {
    // The address is big-endian: 0x3C, 0x90 gives 0x3C90. A request with a length other than
    // kReadLength is dropped without being logged or counted.
    const int address = frame_[1] << 8 | frame_[2];
    if (frame_[3] != kReadLength) {
        note("rx unknown request dropped: " + hexBytes(frame_));
        return;
    }
    // The request is logged before the silence test, so the log also shows requests the radio left
    // unanswered.
    log_.push_back({Event::Kind::ReadRequest, address});
    note("rx read " + hexAddress(address) + ": " + hexBytes(frame_));
    if (quiet()) {
        note("   (silent: no answer)");
        return;
    }
    ++readAnswers_;
    ++replies_;
    // Fault number k matches answer k of this exchange, and -1 matches every answer.
    const auto hits = [this](int k) { return k == -1 || k == readAnswers_; };
    const bool stray = hits(faults_.strayBeforeAnswer);
    const bool repeated = hits(faults_.repeatHeaderOfAnswer);
    const std::array<std::uint8_t, 4> header = {kDataHeader, frame_[1], frame_[2], kReadLength};
    // The answer: its header, 64 bytes of memory and a checksum of those 68 bytes.
    std::vector<std::uint8_t> out(header.begin(), header.end());
    for (int i = 0; i < 64; ++i)
        out.push_back(memory(address + i));
    // The 4 header bytes plus 64 data bytes make 68, and the checksum makes 69. The checksum is
    // taken before the insertions below, so a repeated header or stray byte lies outside it.
    out.push_back(checksum(out));
    // What the line adds on the way.
    if (repeated) out.insert(out.begin(), header.begin(), header.end());
    if (stray) out.insert(out.begin(), kStrayByte);
    answer(out, "answer " + hexAddress(address) + (stray ? " after a stray byte" : "") +
                    (repeated ? " with its header twice" : ""));
}

void VirtualRadio::writeFrame() {
    const int address = frame_[1] << 8 | frame_[2];
    // The frame is counted even when its data is dropped, so fault numbers stay in step with the
    // frames sent.
    ++writeFrames_;
    if (faults_.dropDataOfFrame == writeFrames_) {
        note("   (data of write frame " + std::to_string(writeFrames_) + " dropped)");
    } else {
        for (int i = 0; i < 16; ++i)
            setMemory(address + i, frame_[4 + static_cast<std::size_t>(i)]);
    }
    log_.push_back({Event::Kind::WriteFrame, address});
    note("rx write " + hexAddress(address) + ": " + hexBytes(frame_));
    // Data is stored before the silence test, so a silent radio still takes writes.
    if (quiet()) {
        note("   (silent: no acknowledge)");
        return;
    }
    if (faults_.noAckForFrame == writeFrames_) {
        note("   (acknowledge of write frame " + std::to_string(writeFrames_) + " dropped)");
        return;
    }
    ++replies_;
    answer(std::span(&kAck, 1), "acknowledge");
}

void connectToLine(VirtualRadio& radio, VirtualLine& line, int slot) {
    // The sender holds the line by reference, so the line must outlive the radio's last answer.
    // Attaching the radio also makes the slot openable.
    radio.setSender([&line, slot](std::span<const std::uint8_t> bytes, std::int64_t delayMicros) {
        line.sendToApplication(slot, bytes, delayMicros);
    });
    line.attach(slot, &radio);
}

}  // namespace tarvo::link
