/*
 * Runs a VirtualRadio behind a pseudo-terminal in real time. Bytes read from the master end queue
 * in toRadio_ with due times one byte-time apart and are handed to the radio when due. The radio's
 * answers come back through the sender set in the constructor into toApplication_, spaced the same
 * way, and are written to the master end when due. run repeats the cycle of delivering due bytes,
 * writing due bytes and waiting in ppoll (or poll) for the next due time or new input, and open
 * must succeed before run.
 */
#include "pty_radio.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#if defined(__APPLE__)
#include <util.h>
#else
#include <pty.h>
#endif
#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace tarvo::sim {

namespace {

// Uses the steady clock, so due times never jump when the wall clock is changed.
std::int64_t monotonicNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

void ignoreSignal(int) {}

}  // namespace

// The empty handler replaces the default action, which would end the process. A signal then only
// makes the wait return EINTR. The returned mask is the previous one minus these three signals, so
// waiting with it unblocks them only during the wait.
sigset_t blockStopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stop, s);
        struct sigaction action {};
        action.sa_handler = ignoreSignal;
        sigemptyset(&action.sa_mask);
        sigaction(s, &action, nullptr);
    }
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &stop, &previous);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigdelset(&previous, s);
    return previous;
}

PtyRadio::PtyRadio(link::VirtualRadio& radio) : radio_(radio), start_(monotonicNanos()) {
    radio_.setSender([this](std::span<const std::uint8_t> bytes, std::int64_t delayMicros) {
        // An answer starts at the later of two times: the handled byte's arrival plus the radio's
        // delay (converted from µs to ns), or the moment the line is free. Example: current_ = 10
        // ms, delay 2000 µs, line free at 11 ms gives a start of 12 ms. Three bytes are then due
        // at 13 041 667, 14 083 334 and 15 125 001 ns.
        std::int64_t at = std::max(current_ + delayMicros * 1000, toAppFree_);
        for (std::uint8_t b : bytes) {
            at += kByteNanos;  // a byte is there once its stop bit has crossed
            toApplication_.push_back({at, b});
        }
        toAppFree_ = at;
    });
}

// The sender captures this. Clearing it first keeps the radio from calling into a destroyed
// PtyRadio.
PtyRadio::~PtyRadio() {
    radio_.setSender({});
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

std::int64_t PtyRadio::now() const {
    return monotonicNanos() - start_;
}

double PtyRadio::elapsedMs() const {
    return static_cast<double>(now()) / 1e6;
}

bool PtyRadio::open(std::string& error) {
    char name[256] = {};
    // openpty writes the slave's name into the 256-byte buffer. On success both descriptors are
    // owned here and closed by the destructor.
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        error = systemError("cannot make a pseudo-terminal");
        return false;
    }
    device_ = name;
    // Raw bytes at 9600 baud until the application sets its own (the same) settings.
    termios t{};
    if (::tcgetattr(slave_, &t) == 0) {
        ::cfmakeraw(&t);
        ::cfsetspeed(&t, B9600);
        ::tcsetattr(slave_, TCSANOW, &t);
    }
#if defined(__linux__)
    // Wake up when a byte is due, not up to 50 microseconds later.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    // A line never blocks its sender: what nobody takes is lost.
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    return true;
}

// current_ is set before receive, so answers the radio sends during that call are timed from the
// byte's arrival, not from when the loop woke. The radio gets the time in microseconds.
void PtyRadio::deliverDue(std::int64_t t) {
    while (!toRadio_.empty() && toRadio_.front().due <= t) {
        const Timed next = toRadio_.front();
        toRadio_.pop_front();
        current_ = next.due;
        radio_.receive(next.byte, next.due / 1000);
    }
}

// Every byte due by t goes out in one write. Bytes a full or unopened line does not take (EAGAIN,
// EIO or a short write) are dropped, not retried.
bool PtyRadio::writeDue(std::int64_t t, std::string& error) {
    std::vector<std::uint8_t> out;
    while (!toApplication_.empty() && toApplication_.front().due <= t) {
        out.push_back(toApplication_.front().byte);
        toApplication_.pop_front();
    }
    if (out.empty()) return true;
    const ssize_t n = ::write(master_, out.data(), out.size());
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EIO) {
        error = systemError("cannot write to " + device_);
        return false;
    }
    return true;
}

// EAGAIN, EWOULDBLOCK, EINTR and EIO count as nothing read. A zero-byte read queues nothing.
bool PtyRadio::readArrived(std::string& error) {
    std::uint8_t buffer[256];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == EIO) return true;
        error = systemError("cannot read from " + device_);
        return false;
    }
    // The bytes were handed to the port at once; on the line they follow one another.
    const std::int64_t t = now();
    for (ssize_t i = 0; i < n; ++i) {
        // Each byte is due one byte-time after the later of now and the end of the previous byte.
        // Example: three bytes read at 5 ms on a free line are due at 6 041 667, 7 083 334 and 8
        // 125 001 ns.
        toRadioFree_ = std::max(toRadioFree_, t) + kByteNanos;
        toRadio_.push_back({toRadioFree_, buffer[i]});
    }
    return true;
}

bool PtyRadio::run(const sigset_t& waitMask, std::string& error) {
    while (true) {
        const std::int64_t t = now();
        deliverDue(t);
        if (!writeDue(t, error)) return false;

        // next is the earlier of the two queue heads' due times, or -1 when both queues are empty.
        // -1 means wait with no timeout.
        std::int64_t next = -1;
        if (!toRadio_.empty()) next = toRadio_.front().due;
        if (!toApplication_.empty()) {
            next =
                next < 0 ? toApplication_.front().due : std::min(next, toApplication_.front().due);
        }
        timespec wait{};
        if (next >= 0) {
            // now() is read again because delivering and writing took time. A due time already
            // past gives a zero timeout.
            const std::int64_t left = std::max<std::int64_t>(next - now(), 0);
            wait.tv_sec = static_cast<time_t>(left / 1'000'000'000);
            wait.tv_nsec = static_cast<long>(left % 1'000'000'000);
        }
        pollfd fd{master_, POLLIN, 0};
#if defined(__linux__)
        const int ready = ::ppoll(&fd, 1, next >= 0 ? &wait : nullptr, &waitMask);
#else
        // Without ppoll: a stop signal that comes between the two calls is seen at the next
        // wake-up.
        sigset_t blocked;
        sigprocmask(SIG_SETMASK, &waitMask, &blocked);
        // The millisecond conversion truncates, so 1.9 ms left waits 1 ms. The loop then wakes
        // early and waits again.
        const int ready = ::poll(
            &fd, 1,
            next >= 0 ? static_cast<int>(wait.tv_sec * 1000 + wait.tv_nsec / 1'000'000) : -1);
        sigprocmask(SIG_SETMASK, &blocked, nullptr);
#endif
        if (ready < 0) {
            if (errno == EINTR) return true;  // asked to stop
            error = systemError("cannot wait for " + device_);
            return false;
        }
        if (ready > 0 && (fd.revents & (POLLERR | POLLNVAL)) != 0) {
            error = "the pseudo-terminal " + device_ + " failed";
            return false;
        }
        if (ready > 0 && (fd.revents & POLLIN) != 0 && !readArrived(error)) return false;
    }
}

}  // namespace tarvo::sim
