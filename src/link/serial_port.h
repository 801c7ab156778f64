#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace tarvo::link {

// Every port is opened with the radio's standard settings: 9600 baud, no parity, 8 data bits,
// 1 stop bit, raw bytes, no handshaking, a 1024-byte input buffer, the input emptied (and the
// output too when asked).
inline constexpr int kBaudRate = 9600;
inline constexpr int kInputBufferSize = 1024;
inline constexpr int kPortSlots = 12;  // COM1 .. COM12

struct PortOpenOptions {
    bool emptyOutput = false;
};

// One window's serial port control. The physical port is shared: while one control holds it
// open, opening another on the same port fails.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens port slot 1..12. Returns false (with lastError()) when it cannot be opened.
    virtual bool open(int slot, const PortOpenOptions& options) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Hands the bytes to the port in one call; they leave for the line at once, not at some
    // later pass of the event loop.
    virtual void writeBytes(std::span<const std::uint8_t> bytes) = 0;
    virtual int bytesWaiting() const = 0;
    // Takes one byte from the input buffer; only called while bytesWaiting() > 0.
    virtual std::uint8_t readByte() = 0;
    virtual void clearInput() = 0;

    // Called whenever bytes have arrived (an event for every arrival).
    virtual void setReceiveHandler(std::function<void()> handler) = 0;

    virtual std::string lastError() const = 0;
};

// Makes the port controls of the windows; production binds real serial ports, tests the
// virtual line.
class PortFactory {
public:
    virtual ~PortFactory() = default;
    virtual std::unique_ptr<SerialPort> createPort() = 0;
};

}  // namespace tarvo::link
