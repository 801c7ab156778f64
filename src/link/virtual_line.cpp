/*
 * Serial ports in virtual time. The application's writes go through fromApplication to the device
 * attached to the slot. The device's replies go through sendToApplication into the input of the
 * Port that holds the slot. Each byte is an event on the VirtualClock, paced per slot and per
 * direction by toDeviceFree and toAppFree. The line and its ports share the alive_ flag, which is
 * cleared when the line is destroyed.
 */
#include "link/virtual_line.h"

#include <algorithm>

namespace tarvo::link {

class VirtualLine::Port : public SerialPort {
public:
    Port(VirtualLine& line, std::shared_ptr<bool> alive) : line_(line), alive_(std::move(alive)) {}
    ~Port() override { close(); }

    // Reopening first releases the slot held before. An unknown slot number gets an empty slot
    // entry, which then fails the existence test. Only successful opens are counted.
    bool open(int slot, const PortOpenOptions&) override {
        if (open_) close();
        Slot& s = line_.slot(slot);
        if (!s.present && s.device == nullptr) {
            error_ = "COM" + std::to_string(slot) + " does not exist";
            return false;
        }
        if (s.holder != nullptr) {
            error_ = "COM" + std::to_string(slot) + " is in use";
            return false;
        }
        s.holder = this;
        ++s.opens;
        slot_ = slot;
        open_ = true;
        input_.clear();
        return true;
    }
    void close() override {
        if (!open_) return;
        if (*alive_) {
            Slot& s = line_.slot(slot_);
            if (s.holder == this) s.holder = nullptr;
        }
        open_ = false;
        input_.clear();
    }
    bool isOpen() const override { return open_; }
    void writeBytes(std::span<const std::uint8_t> bytes) override {
        if (!open_ || !*alive_) return;
        for (std::uint8_t byte : bytes)
            line_.fromApplication(slot_, byte);
    }
    int bytesWaiting() const override { return static_cast<int>(input_.size()); }
    // Returns 0 when the buffer is empty, which looks the same as a received zero byte, so callers
    // check bytesWaiting first.
    std::uint8_t readByte() override {
        if (input_.empty()) return 0;
        const std::uint8_t b = input_.front();
        input_.pop_front();
        return b;
    }
    void clearInput() override { input_.clear(); }
    void setReceiveHandler(std::function<void()> handler) override {
        handler_ = std::move(handler);
    }
    std::string lastError() const override { return error_; }

    // Past kInputBufferSize the byte is dropped, but the handler still runs. The handler is copied
    // first so it may replace itself through setReceiveHandler while it is running.
    void arrive(std::uint8_t byte) {
        if (!open_) return;
        if (static_cast<int>(input_.size()) < kInputBufferSize) input_.push_back(byte);
        if (handler_) {
            auto handler = handler_;
            handler();
        }
    }

private:
    VirtualLine& line_;
    std::shared_ptr<bool> alive_;
    std::deque<std::uint8_t> input_;
    std::function<void()> handler_;
    std::string error_;
    int slot_ = 0;
    bool open_ = false;
};

VirtualLine::VirtualLine(VirtualClock& clock)
    : clock_(clock), alive_(std::make_shared<bool>(true)) {}

VirtualLine::~VirtualLine() {
    for (auto& [n, s] : slots_)
        s.holder = nullptr;
    *alive_ = false;
}

void VirtualLine::attach(int slot, LineDevice* device) {
    this->slot(slot).device = device;
}
void VirtualLine::setPresent(int slot, bool present) {
    this->slot(slot).present = present;
}

std::unique_ptr<SerialPort> VirtualLine::createPort() {
    return std::make_unique<Port>(*this, alive_);
}

const std::vector<std::uint8_t>& VirtualLine::written(int slot) {
    return this->slot(slot).written;
}
int VirtualLine::opens(int slot) {
    return this->slot(slot).opens;
}
bool VirtualLine::held(int slot) {
    return this->slot(slot).holder != nullptr;
}

// Bytes queue behind one another: with byteMicros 1042 and the line free, two bytes written at
// time 0 reach the device at 1042 and 2084 µs.
void VirtualLine::fromApplication(int n, std::uint8_t byte) {
    Slot& s = slot(n);
    s.written.push_back(byte);
    const std::int64_t start = std::max(clock_.nowMicros(), s.toDeviceFree);
    s.toDeviceFree = start + byteMicros;
    std::weak_ptr<bool> alive = alive_;
    clock_.schedule(s.toDeviceFree - clock_.nowMicros(), [this, alive, n, byte] {
        if (alive.expired()) return;
        Slot& target = slot(n);
        if (target.device != nullptr) target.device->receive(byte, clock_.nowMicros());
    });
}

// The first byte starts after the delay or after bytes still crossing, whichever is later. For
// example, three bytes sent at now 0 arrive at 1042, 2084 and 3126 µs, and a second call at 1000
// µs starts after 3126.
void VirtualLine::sendToApplication(int n, std::span<const std::uint8_t> bytes,
                                    std::int64_t delayMicros) {
    Slot& s = slot(n);
    std::int64_t at = std::max(clock_.nowMicros() + delayMicros, s.toAppFree);
    std::weak_ptr<bool> alive = alive_;
    for (std::uint8_t byte : bytes) {
        at += byteMicros;
        clock_.schedule(at - clock_.nowMicros(), [this, alive, n, byte] {
            if (!alive.expired()) deliverToApplication(n, byte);
        });
    }
    s.toAppFree = at;
}

// A byte that arrives while no port holds the slot is lost.
void VirtualLine::deliverToApplication(int n, std::uint8_t byte) {
    Slot& s = slot(n);
    if (s.holder != nullptr) s.holder->arrive(byte);
}

}  // namespace tarvo::link
