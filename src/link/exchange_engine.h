#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/address_map.h"
#include "core/app_state.h"
#include "core/radio_image.h"
#include "link/serial_port.h"
#include "link/timer.h"

namespace tarvo::link {

// What the exchanges of every window need from the application: where ports and timers come
// from.
struct LinkServices {
    PortFactory& ports;
    TimerFactory& timers;
};

enum class Direction { Read, Write };

enum class SendMode {
    ByteTick,    // the first byte on the first tick, then one byte a tick
    WholeFrame,  // every byte of the frame on the first tick
};

// Timer values of one window's exchanges, in milliseconds.
struct ExchangeTiming {
    SendMode mode = SendMode::WholeFrame;
    int firstTickMs = 15;        // from a prepared frame to the first tick of the send timer
    int byteTickMs = 10;         // later ticks when sending byte by byte
    int perByteReplyMs = 2000;   // the reply timer, restarted after every byte sent
    int lastByteReplyMs = 1000;  // ... and after the last byte of a frame
    int retryWaitMs = 3000;      // from a reply time-out to the retry (or the failure report)
};

// The identity poll of the main window: a byte every 10 ms, 5 s reply timer, 1.5 s retry wait.
inline constexpr ExchangeTiming kPollTiming{SendMode::ByteTick, 15, 10, 5000, 5000, 1500};

// One exchange: direction, base, frame limit and the counting parameters.
struct ExchangeParams {
    Direction direction = Direction::Read;
    FrameAddress base{};
    int frameLimit = 0;
    // Read: the number under which the answer to the first request is stored (1 or 2).
    int firstAnswerNumber = 2;
    // Write: the frame counter's starting value; the first frame carries its block.
    int counterStart = 0;
    // How many times the exchange starts again after a reply time-out.
    int retries = 0;
    // The identity poll ends as soon as the identity answer is accepted.
    bool identityOnly = false;
    // The whole-radio write empties the output buffer when it opens the port.
    bool emptyOutput = false;
    ExchangeTiming timing;
};

// The identity poll: the identity answer only, with the poll's timing and 3 retries.
inline ExchangeParams identityPollParams() {
    ExchangeParams p;
    p.direction = Direction::Read;
    p.identityOnly = true;
    p.retries = 3;
    p.timing = kPollTiming;
    return p;
}

struct WriteStep {
    FrameAddress address;
    RadioImage::Block data{};
};

// How an exchange proceeds and reports; a window sets what it needs. Sequencing hooks left
// empty follow the common rules: read frame k = counter - 1 after answer `counter` until the
// counter passes the frame limit; write frame k carrying block 16 * base.high + k until the
// frame limit is reached.
struct ExchangeHooks {
    // An accepted identity answer (already published into the state).
    std::function<void(std::span<const std::uint8_t>)> identity;
    // After an accepted identity, before the first request or frame: whether the exchange goes
    // on with this radio. false ends it at once, port closed, nothing sent; `refused` follows
    // (the check shows its own message).
    std::function<bool()> proceed;
    std::function<void()> refused;
    // Answer `number` (the frame counter): its 69 bytes, from its header to the byte after
    // its data, wherever in the bytes received it stood.
    std::function<void(int number, std::span<const std::uint8_t>)> answer;
    // After answer `number` was taken and the next request prepared.
    std::function<void(int number)> readProgress;
    // After the acknowledge of `count` frames, before the next frame is prepared.
    std::function<void(int count)> writeProgress;
    // Read: what follows answer `counter`: the next request, or nothing when complete.
    // May change the counter.
    std::function<std::optional<FrameAddress>(int& counter)> nextRead;
    // Write: the frame to send with the counter as given (the first frame: its starting
    // value), or nothing when complete after an acknowledge. Advances the counter.
    std::function<std::optional<WriteStep>(int& counter, bool first)> nextWrite;
    // The data of write frame `counter` for the common write sequence (default: the block of
    // the image as it stood when the write started).
    std::function<RadioImage::Block(int counter)> frameData;
    // A reply time-out; `retriesLeft` retries remain.
    std::function<void(int retriesLeft)> timeout;
    // A retry could not open the port (another window holds it, the device went away); the
    // exchange is over. Without this hook the failure hook is called.
    std::function<void()> retryPortError;
    // A retry was answered by another radio than the one the exchange began with (a device
    // path that now leads elsewhere); the exchange is over, nothing more was sent. Without
    // this hook the failure hook is called.
    std::function<void()> otherRadio;
    std::function<void()> done;
    std::function<void()> failed;
};

// One window's exchange with the radio: its port control, its three timers (send, reply,
// retry) and the state machine of the programming protocol. Everything happens in the
// callbacks of the port and the timers; nothing blocks and nothing sleeps.
class ExchangeEngine {
public:
    enum class StartResult { Started, Busy, PortError };
    enum class State {
        Idle,
        Waking,  // sending the wake-up sequence
        AwaitingIdentity,
        Requesting,  // sending a read request
        AwaitingAnswer,
        Writing,  // sending a write frame
        AwaitingAck,
        RetryWait,
    };

    ExchangeEngine(AppState& state, LinkServices& services);
    ~ExchangeEngine();
    ExchangeEngine(const ExchangeEngine&) = delete;
    ExchangeEngine& operator=(const ExchangeEngine&) = delete;

    ExchangeHooks hooks;

    // Starts an exchange on the application's port. Busy while an exchange runs; PortError
    // (with the reason in portError()) when the port cannot be opened. A start while a retry
    // is pending cancels that retry. A write sends the image as it stands now, whatever is
    // edited while it runs (retries included).
    StartResult start(const ExchangeParams& params);

    bool busyReading() const { return busyReading_; }
    bool busy() const { return busyReading_ || busyWriting_; }
    State state() const { return phase_; }
    const ExchangeParams& params() const { return params_; }
    bool identified() const { return identified_; }
    int retriesLeft() const { return retriesLeft_; }
    int frameCounter() const { return counter_; }
    // Write frames the radio acknowledged since the exchange (or its last retry) began.
    int framesAcknowledged() const { return acknowledged_; }
    // The addresses of the write frames that went out whole, in every attempt of the exchange,
    // in ascending order, each once: where the radio may hold new bytes after a failed write.
    std::vector<int> framesSent() const;
    std::string portError() const;
    // The image a write sends: the application's image as it stood when the write started.
    const RadioImage& writeSource() const { return writeSource_; }

    // The radio every attempt of the next exchange must be: an identity from any other radio
    // ends it (otherRadio). Without it, the first identity an exchange accepts sets it for its
    // retries.
    void expectRadio(const RadioStatus& radio) { expected_ = radio; }
    // The radio the exchange began with, and the one that answered a retry in its place.
    const std::optional<RadioStatus>& firstRadio() const { return firstRadio_; }
    const std::optional<RadioStatus>& otherRadioSeen() const { return otherRadio_; }

    // Opens port slot `slot` with the standard settings and closes it again, silently: whether
    // the port can be opened now (the start-up search for a port). Only while idle.
    bool probePort(int slot);

    // Stops everything and closes the port without reporting (the window goes away).
    void cancel();

private:
    bool openAndBegin();
    void prepareFrame(std::span<const std::uint8_t> bytes, State sendingState);
    void onSendTick();
    void onReceive();
    void onReplyTimeout();
    void onRetryTimer();
    void takeIdentity();
    void collectAnswer();
    void takeAnswer(int start);
    void takeAcknowledges();
    void sendWrite(const WriteStep& step);
    void firstRequest();
    void finish();
    void stopTimers();
    std::optional<FrameAddress> defaultNextRead(int& counter) const;
    std::optional<WriteStep> defaultNextWrite(int& counter, bool first) const;

    AppState& state_;
    std::unique_ptr<SerialPort> port_;
    std::unique_ptr<Timer> sendTimer_;
    std::unique_ptr<Timer> replyTimer_;
    std::unique_ptr<Timer> retryTimer_;

    ExchangeParams params_;
    RadioImage writeSource_;
    State phase_ = State::Idle;
    bool busyReading_ = false;
    bool busyWriting_ = false;
    bool identified_ = false;
    // The address of the read request last sent: its answer must carry it.
    FrameAddress requested_{};
    // The bytes received for the answer awaited, and whether they were found ambiguous (then
    // nothing more is taken for it: the reply timer retries).
    std::vector<std::uint8_t> answerBytes_;
    bool answerRefused_ = false;
    bool frameSent_ = false;
    bool firstTick_ = false;
    std::array<std::uint8_t, 201> frame_{};
    int frameLength_ = 0;
    int sendPosition_ = 0;
    int counter_ = 0;
    int retriesLeft_ = 0;
    int acknowledged_ = 0;
    std::vector<int> sent_;
    std::optional<RadioStatus> expected_;
    std::optional<RadioStatus> firstRadio_;
    std::optional<RadioStatus> otherRadio_;
};

}  // namespace tarvo::link
