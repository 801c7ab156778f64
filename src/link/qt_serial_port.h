#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QSerialPort>
#include <QString>

#include "link/port_slots.h"
#include "link/serial_port.h"

namespace tarvo::link {

// A port control on a real serial port (or anything that behaves like one, such as the
// simulator's pseudo-terminal). Opening takes the standard settings and empties the input
// buffer, and the output buffer when asked. The device is opened exclusively: a second
// control cannot open it while the first holds it.
class QtSerialPort : public SerialPort {
public:
    explicit QtSerialPort(PortSlots portSlots = PortSlots());
    ~QtSerialPort() override;
    QtSerialPort(const QtSerialPort&) = delete;
    QtSerialPort& operator=(const QtSerialPort&) = delete;

    // Opens the device of port slot 1..12 (see PortSlots).
    bool open(int slot, const PortOpenOptions& options) override;
    // Opens a device by its path ("/dev/ttyUSB0", "COM3").
    bool openDevice(const QString& device, const PortOpenOptions& options);
    void close() override;
    bool isOpen() const override;

    void writeBytes(std::span<const std::uint8_t> bytes) override;
    int bytesWaiting() const override;
    std::uint8_t readByte() override;
    void clearInput() override;
    void setReceiveHandler(std::function<void()> handler) override;
    std::string lastError() const override { return error_; }

    // The device currently (or last) opened.
    const QString& device() const { return device_; }

private:
    bool openAs(const QString& name, const QString& device, const PortOpenOptions& options);
    void failed(const QString& name, const QString& reason);
    // Empties the buffers of `directions` and drops what Qt has already read.
    void emptyInput(QSerialPort::Directions directions);

    PortSlots portSlots_;
    QSerialPort port_;
    QString device_;
    std::function<void()> handler_;
    std::string error_;
};

// Makes port controls on real serial ports; slots resolve through `portSlots`.
class QtPortFactory : public PortFactory {
public:
    explicit QtPortFactory(PortSlots portSlots = PortSlots()) : portSlots_(std::move(portSlots)) {}
    std::unique_ptr<SerialPort> createPort() override;

private:
    PortSlots portSlots_;
};

}  // namespace tarvo::link
