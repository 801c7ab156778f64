#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/radio_image.h"
#include "link/virtual_line.h"

namespace tarvo::link {

// What the radio reports about itself after the wake-up sequence. Text fields are sent one
// character per byte, padded with spaces or cut to their length (model and version 6,
// serial groups 6, 6 and 4).
struct RadioIdentity {
    int bandALower = 136;
    int bandAUpper = 174;
    int bandBLower = 400;
    int bandBUpper = 480;
    std::string model = "TV-8R2";
    std::string version = "010203";  // shown by the application as "01.02.0.3"
    std::string serial1 = "T08R20";
    std::string serial2 = "240115";
    std::string serial3 = "0001";
};

// Misbehaviour on demand. Frame and answer numbers count from 1 within one exchange and
// restart at every wake-up, so a retried exchange meets the same fault again.
struct RadioFaults {
    // Hears everything, answers nothing.
    bool silent = false;
    // Identity tag other than "QTRV".
    bool wrongTag = false;
    // Identity end marker 0x00 instead of 0x55.
    bool badEndMarker = false;
    // Only the first 49 identity bytes.
    bool shortIdentity = false;
    // Read answer k gets one stray byte before its header; 0 none, -1 every answer.
    int strayBeforeAnswer = 0;
    // Read answer k carries its 4 header bytes twice, as a cable that repeats them would
    // deliver it; 0 none, -1 every answer.
    int repeatHeaderOfAnswer = 0;
    // Write frame k is stored but not acknowledged; 0 none.
    int noAckForFrame = 0;
    // Write frame k is acknowledged but its data is not stored; 0 none.
    int dropDataOfFrame = 0;
    // After k answered requests or acknowledged write frames the radio answers nothing until
    // the next wake-up; 0 never.
    int silentAfterFrame = 0;
    // Extra delay before every answer, the identity included.
    int answerDelayMs = 0;
    // Extra delay before the identity answer to the first wake-up only (a radio slow to come
    // into programming mode); later wake-ups are answered on time.
    int firstIdentityDelayMs = 0;
    // The identity answer has a 51st byte, which leaves this many ms after the wake-up was
    // heard (after the 50 bytes, at the earliest); 0 none.
    int identityTailMs = 0;
    // From the k-th wake-up since the radio was made on, the radio answers nothing (a radio
    // switched off, or a device path that now leads nowhere); 0 never.
    int silentFromWakeUp = 0;
};

// The radio's side of the programming protocol, for tests, benchmarks and the simulator.
// It listens for the wake-up sequence, answers it with the identity, answers read requests
// from its 64 KiB memory and stores write frames, acknowledging each.
class VirtualRadio : public LineDevice {
public:
    struct Event {
        enum class Kind { WakeUp, ReadRequest, WriteFrame };
        Kind kind;
        int address;  // 0 for a wake-up
        friend bool operator==(const Event&, const Event&) = default;
    };
    // Where answers go: the bytes, and how long after the byte just received they start.
    using Sender = std::function<void(std::span<const std::uint8_t>, std::int64_t delayMicros)>;

    static constexpr int kMemoryBytes = 0x10000;
    // A partial frame is dropped when the line stays quiet longer than this.
    static constexpr std::int64_t kFrameGapMicros = 50'000;

    explicit VirtualRadio(RadioIdentity identity = {}, RadioFaults faults = {});

    void setSender(Sender sender) { sender_ = std::move(sender); }
    void receive(std::uint8_t byte, std::int64_t nowMicros) override;

    const RadioIdentity& identity() const { return identity_; }
    // Setting the identity also puts its band limits into the adjustment area (storeLimits).
    void setIdentity(const RadioIdentity& identity);
    const RadioFaults& faults() const { return faults_; }
    void setFaults(const RadioFaults& faults) { faults_ = faults; }

    // The identity answer as the radio sends it: 50 bytes (49 with
    // RadioFaults::shortIdentity).
    std::vector<std::uint8_t> identityAnswer() const;

    // Memory by radio address (taken modulo 64 KiB). Unprogrammed cells hold 0xFF.
    std::uint8_t memory(int address) const;
    void setMemory(int address, std::uint8_t value);
    // Image block b goes to addresses 16*b .. 16*b+15.
    void loadImage(const RadioImage& image);
    // The radio's own frequency limits, as the adjustment editor reads them: the identity's
    // band limits as three digit values each at 0x3C90..0x3C9B (VHF lower, upper, UHF lower,
    // upper). The radio holds them from the start.
    static constexpr int kLimitsAddress = 0x3C90;
    void storeLimits();
    // Addresses 0x0000 .. 0x400F as an image.
    RadioImage image() const;

    // Everything the radio understood, in order.
    const std::vector<Event>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // Whether the wake-up sequence has put the radio in programming mode.
    bool programming() const { return programming_; }

    // Called with one line for every frame received and sent.
    std::function<void(const std::string&)> trace;

private:
    enum class State { Command, ReadRequest, WriteFrame };

    void wakeUp();
    void readRequest();
    void writeFrame();
    void answer(std::span<const std::uint8_t> bytes, const std::string& what, int extraDelayMs = 0);
    bool quiet() const;
    void note(const std::string& line) const;

    RadioIdentity identity_;
    RadioFaults faults_;
    Sender sender_;
    std::vector<std::uint8_t> memory_;
    std::vector<Event> log_;

    bool programming_ = false;
    State state_ = State::Command;
    std::vector<std::uint8_t> frame_;   // bytes of the frame being received
    std::vector<std::uint8_t> recent_;  // last bytes heard between frames (wake-up search)
    std::int64_t lastByteMicros_ = -1;
    int readAnswers_ = 0;  // read requests answered in this exchange
    int writeFrames_ = 0;  // write frames received in this exchange
    int replies_ = 0;      // answered requests and acknowledged frames in this exchange
    int wakeUps_ = 0;      // wake-ups heard since the radio was made
};

// Puts the radio on a slot of the virtual line: the line delivers the application's bytes to
// it and carries its answers back.
void connectToLine(VirtualRadio& radio, VirtualLine& line, int slot);

}  // namespace tarvo::link
