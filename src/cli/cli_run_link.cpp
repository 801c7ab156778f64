#include "cli/cli_run_link.h"

#include <QCoreApplication>
#include <iostream>
#include <memory>

#include "cli/cli_link.h"
#include "link/exchange_engine.h"
#include "link/port_slots.h"
#include "link/qt_serial_port.h"
#include "link/qt_timer.h"

namespace tarvo::cli {

namespace {

// Every slot opens the one device named on the command line.
class DevicePort : public link::QtSerialPort {
public:
    explicit DevicePort(QString device) : device_(std::move(device)) {}
    bool open(int, const link::PortOpenOptions& options) override {
        return openDevice(device_, options);
    }

private:
    QString device_;
};

class DevicePortFactory : public link::PortFactory {
public:
    explicit DevicePortFactory(QString device) : device_(std::move(device)) {}
    std::unique_ptr<link::SerialPort> createPort() override {
        return std::make_unique<DevicePort>(device_);
    }

private:
    QString device_;
};

}  // namespace

int runLinkCommand(int argc, char** argv, const std::string& command, const std::string& file,
                   const Options& options) {
    link::prepareRuntimeFolder();
    QCoreApplication app(argc, argv);
    StreamPrompt prompt(std::cerr);
    AppState state(prompt);
    state.language = options.language;

    std::unique_ptr<link::PortFactory> ports;
    if (!options.device.empty()) {
        ports = std::make_unique<DevicePortFactory>(QString::fromStdString(options.device));
    } else {
        ports = std::make_unique<link::QtPortFactory>();
    }
    link::QtTimerFactory timers;
    link::LinkServices services{*ports, timers};

    if (options.slot != 0) {
        state.portNumber = options.slot;
    } else if (options.device.empty()) {
        // As the application does at start-up: the highest slot of 8 .. 1 that opens.
        link::ExchangeEngine probe(state, services);
        state.portNumber = 1;
        for (int slot = 8; slot >= 1; --slot) {
            if (probe.probePort(slot)) {
                state.portNumber = slot;
                break;
            }
        }
    }

    const JobStreams streams{std::cout, std::cerr};
    std::unique_ptr<LinkJob> job;
    if (command == "identify") job = startIdentify(state, services, streams);
    if (command == "read") job = startRead(state, services, file, streams);
    if (command == "write") job = startWrite(state, services, file, streams);
    if (!job) return 1;
    if (!job->finished()) {
        job->onFinished = [&app] { app.quit(); };
        app.exec();
    }
    return job->exitCode();
}

}  // namespace tarvo::cli
