#include "link/qt_serial_port.h"

#include <QElapsedTimer>
#include <algorithm>
#include <limits>

namespace tarvo::link {

namespace {
// The longest a closing port waits for its last bytes to leave.
constexpr qint64 kFlushLimitMs = 200;
}  // namespace

QtSerialPort::QtSerialPort(PortSlots portSlots) : portSlots_(std::move(portSlots)) {
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] {
        if (handler_) {
            auto handler = handler_;  // the handler may replace itself
            handler();
        }
    });
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) {
                         // The device went away (adapter unplugged, simulator ended): the
                         // exchange's reply timer takes it from here.
                         if (error == QSerialPort::ResourceError && port_.isOpen()) {
                             error_ = port_.errorString().toStdString();
                             port_.close();
                         }
                     });
}

QtSerialPort::~QtSerialPort() {
    close();
}

bool QtSerialPort::open(int slot, const PortOpenOptions& options) {
    const QString name = QLatin1String("COM") + QString::number(slot);
    if (slot < 1 || slot > kPortSlots) {
        close();
        failed(name, QStringLiteral("there is no such port slot"));
        return false;
    }
    const SlotInfo info = portSlots_.info(slot);
    if (info.source == SlotInfo::Source::None) {
        close();
        failed(name, QStringLiteral("no serial port on this slot"));
        return false;
    }
    return openAs(name, info.device, options);
}

bool QtSerialPort::openDevice(const QString& device, const PortOpenOptions& options) {
    return openAs(device, device, options);
}

bool QtSerialPort::openAs(const QString& name, const QString& device,
                          const PortOpenOptions& options) {
    close();
    error_.clear();
    device_ = device;
    // The standard settings, in their order.
    port_.setPortName(device);
    port_.setBaudRate(kBaudRate);
    port_.setParity(QSerialPort::NoParity);
    port_.setDataBits(QSerialPort::Data8);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setReadBufferSize(kInputBufferSize);
    if (!port_.open(QIODevice::ReadWrite)) {
        QString reason = port_.errorString();
        if (port_.error() == QSerialPort::PermissionError && !mayOpen(device)) {
            reason += QLatin1String("; ") + PortSlots::accessHint(Language::English);
        } else if (port_.error() == QSerialPort::PermissionError) {
            reason += QLatin1String(" (is another program or window using it?)");
        }
        failed(name == device ? name : name + QLatin1String(" (") + device + QLatin1String(")"),
               reason);
        return false;
    }
    // Whatever arrived before the exchange is not part of it.
    emptyInput(options.emptyOutput ? QSerialPort::AllDirections : QSerialPort::Input);
    return true;
}

void QtSerialPort::failed(const QString& name, const QString& reason) {
    error_ = (name + QLatin1String(": ") + reason).toStdString();
}

void QtSerialPort::close() {
    if (!port_.isOpen()) return;
    // What the exchange wrote last (the acknowledge of a read's last answer) waits in Qt's
    // buffer until the event loop runs again: it goes out before the port closes. The wait is
    // bounded; a few bytes take a few milliseconds at 9600 baud.
    port_.flush();
    QElapsedTimer waited;
    waited.start();
    while (port_.isOpen() && port_.bytesToWrite() > 0 && waited.elapsed() < kFlushLimitMs) {
        if (!port_.waitForBytesWritten(static_cast<int>(kFlushLimitMs - waited.elapsed()))) break;
    }
    // A device found gone meanwhile has closed the port already.
    if (port_.isOpen()) port_.close();
}

bool QtSerialPort::isOpen() const {
    return port_.isOpen();
}

void QtSerialPort::writeBytes(std::span<const std::uint8_t> bytes) {
    if (!port_.isOpen() || bytes.empty()) return;
    port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // QSerialPort keeps what is written until the event loop runs again; a frame's timing
    // starts when it is handed over, so it goes to the device now.
    if (port_.isOpen()) port_.flush();
}

int QtSerialPort::bytesWaiting() const {
    if (!port_.isOpen()) return 0;
    return static_cast<int>(
        std::min<qint64>(port_.bytesAvailable(), std::numeric_limits<int>::max()));
}

std::uint8_t QtSerialPort::readByte() {
    char c = 0;
    if (!port_.isOpen() || !port_.getChar(&c)) return 0;
    return static_cast<std::uint8_t>(c);
}

void QtSerialPort::clearInput() {
    emptyInput(QSerialPort::Input);
}

void QtSerialPort::emptyInput(QSerialPort::Directions directions) {
    // Every call on the device may find it gone, and the error handler then closes the port:
    // each step looks again, so that Qt is never asked to read a closed port.
    if (port_.isOpen()) port_.clear(directions);
    if (port_.isOpen()) port_.readAll();
}

void QtSerialPort::setReceiveHandler(std::function<void()> handler) {
    handler_ = std::move(handler);
}

std::unique_ptr<SerialPort> QtPortFactory::createPort() {
    return std::make_unique<QtSerialPort>(portSlots_);
}

}  // namespace tarvo::link
