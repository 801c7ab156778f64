#pragma once

#include <csignal>
#include <cstdint>
#include <deque>
#include <string>

#include "link/virtual_radio.h"

namespace tarvo::sim {

// The simulated radio on a pseudo-terminal, in real time. Bytes from the application reach
// the radio, and the radio's answers reach the application, one after another at the pace
// of a 9600-baud line (ten bits a byte), as they would through a programming cable.
//
// The simulator keeps the terminal end that the application opens open itself, so that the
// application can close the port and open it again between exchanges.
class PtyRadio {
public:
    // Ten bits at 9600 baud.
    static constexpr std::int64_t kByteNanos = 1'041'667;

    explicit PtyRadio(link::VirtualRadio& radio);
    ~PtyRadio();
    PtyRadio(const PtyRadio&) = delete;
    PtyRadio& operator=(const PtyRadio&) = delete;

    // Opens the pseudo-terminal. Returns false and says why in `error`.
    bool open(std::string& error);
    // The device the application opens, such as "/dev/pts/5".
    const std::string& device() const { return device_; }

    // Serves the line until one of the signals left out of `waitMask` arrives (SIGINT and
    // SIGTERM, which the caller blocks with blockStopSignals() beforehand so that they
    // arrive only while the simulator waits). Returns false on a system error.
    bool run(const sigset_t& waitMask, std::string& error);

    // Milliseconds since the simulator was made, for traces.
    double elapsedMs() const;

private:
    struct Timed {
        std::int64_t due;  // nanoseconds on the simulator's clock
        std::uint8_t byte;
    };
    std::int64_t now() const;
    void deliverDue(std::int64_t now);
    bool writeDue(std::int64_t now, std::string& error);
    bool readArrived(std::string& error);

    link::VirtualRadio& radio_;
    std::int64_t start_;
    int master_ = -1;
    int slave_ = -1;
    std::string device_;
    std::deque<Timed> toRadio_;
    std::deque<Timed> toApplication_;
    std::int64_t toRadioFree_ = 0;  // when the line towards the radio is free again
    std::int64_t toAppFree_ = 0;    // ... and towards the application
    std::int64_t current_ = 0;      // arrival time of the byte the radio is handling
};

// Blocks SIGINT, SIGTERM and SIGHUP and gives them a handler that does nothing, so that they
// only interrupt PtyRadio::run. Returns the mask to wait with (the previous one, without
// those signals).
sigset_t blockStopSignals();

}  // namespace tarvo::sim
