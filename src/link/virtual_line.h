#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "link/serial_port.h"
#include "link/virtual_clock.h"

namespace tarvo::link {

// The far end of a virtual line: a device that hears the bytes the application sends.
class LineDevice {
public:
    virtual ~LineDevice() = default;
    // One byte from the application has crossed the line.
    virtual void receive(std::uint8_t byte, std::int64_t nowMicros) = 0;
};

// Serial ports in virtual time, for tests and benchmarks. Each port slot is one physical
// port: only one port control can hold it open at a time, as with real ports. Bytes cross the
// line one after another, each taking the time of ten bits at 9600 baud.
class VirtualLine : public PortFactory {
public:
    explicit VirtualLine(VirtualClock& clock);
    ~VirtualLine() override;

    // A slot can be opened when a device is attached to it or it is marked present.
    void attach(int slot, LineDevice* device);
    void setPresent(int slot, bool present);

    // The device on `slot` sends bytes to the application; the first starts crossing after
    // delayMicros, or after the bytes already on their way.
    void sendToApplication(int slot, std::span<const std::uint8_t> bytes,
                           std::int64_t delayMicros = 0);

    std::unique_ptr<SerialPort> createPort() override;

    // Time one byte takes on the line (10 bits at 9600 baud); 0 delivers at once.
    std::int64_t byteMicros = 1042;

    // Every byte the application wrote to `slot`, in order.
    const std::vector<std::uint8_t>& written(int slot);
    // How many times a port on `slot` was opened.
    int opens(int slot);
    // Whether some port control holds `slot` open now.
    bool held(int slot);

    VirtualClock& clock() { return clock_; }

private:
    class Port;
    struct Slot {
        LineDevice* device = nullptr;
        bool present = false;
        Port* holder = nullptr;
        std::int64_t toDeviceFree = 0;  // when the line towards the device is free again
        std::int64_t toAppFree = 0;     // when the line towards the application is free again
        std::vector<std::uint8_t> written;
        int opens = 0;
    };
    Slot& slot(int n) { return slots_[n]; }
    void fromApplication(int slot, std::uint8_t byte);
    void deliverToApplication(int slot, std::uint8_t byte);

    VirtualClock& clock_;
    std::map<int, Slot> slots_;
    std::shared_ptr<bool> alive_;
};

}  // namespace tarvo::link
