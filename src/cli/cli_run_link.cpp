#include "cli/cli_run_link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <iostream>
#include <memory>

#include "cli/cli_fleet.h"
#include "cli/cli_link.h"
#include "editors/regions/region_io.h"
#include "link/exchange_engine.h"
#include "link/port_slots.h"
#include "link/qt_serial_port.h"
#include "link/qt_timer.h"

namespace tarvo::cli {

using namespace regions;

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

// As the application does at start-up: the highest slot of 8 .. 1 that opens (1 when none).
int searchSlot(AppState& state, link::LinkServices& services) {
    link::ExchangeEngine probe(state, services);
    for (int slot = 8; slot >= 1; --slot) {
        if (probe.probePort(slot)) return slot;
    }
    return 1;
}

// One radio's port, with the device behind a slot when there is one ("COM8 (/dev/pts/3)").
struct ResolvedRadio {
    std::unique_ptr<link::PortFactory> ports;
    std::unique_ptr<link::LinkServices> services;
    int slot = 1;
    std::string port;
    std::string device;
};

void usageError(const std::string& text) {
    std::cerr << "tarvo-cli: " << printable(text) << " (see tarvo-cli --help)\n";
}

}  // namespace

int runLinkCommand(int argc, char** argv, const Invocation& inv) {
    const Options& options = inv.options;
    if (!inv.files.empty()) {
        if (auto problem = regionFileProblem(options.region, inv.files.front())) {
            usageError(*problem);
            return kExitUsage;
        }
    }
    link::prepareRuntimeFolder();
    QCoreApplication app(argc, argv);
    ProgressLine progress(std::cerr, options.terminal);
    StreamPrompt prompt(std::cerr, &progress);
    AppState state(prompt);
    state.language = options.language;
    link::QtTimerFactory timers;
    link::PortSlots portSlots;

    std::vector<RadioPort> radios = options.radios;
    std::vector<ResolvedRadio> resolved;
    if (radios.empty()) {
        link::QtPortFactory probePorts;
        link::LinkServices probeServices{probePorts, timers};
        radios.push_back({searchSlot(state, probeServices), {}});
    }
    for (const RadioPort& r : radios) {
        ResolvedRadio x;
        if (r.device.empty()) {
            x.ports = std::make_unique<link::QtPortFactory>();
            x.slot = r.slot;
            x.device = portSlots.slotDevice(r.slot).toStdString();
            x.port = r.name() + (x.device.empty() ? "" : " (" + x.device + ")");
        } else {
            x.ports = std::make_unique<DevicePortFactory>(QString::fromStdString(r.device));
            x.device = r.device;
            x.port = r.device;
        }
        x.services = std::make_unique<link::LinkServices>(link::LinkServices{*x.ports, timers});
        for (const auto& other : resolved) {
            if (!x.device.empty() && other.device == x.device) {
                usageError(x.port + " and " + other.port + " are the same radio");
                return kExitUsage;
            }
        }
        resolved.push_back(std::move(x));
    }

    QElapsedTimer clock;
    clock.start();
    const auto nowMs = [&clock] { return static_cast<std::int64_t>(clock.elapsed()); };
    const JobStreams streams{std::cout, std::cerr};

    const auto runLoop = [&app](auto& finished, auto& onFinished) {
        if (!finished()) {
            onFinished = [&app] { app.quit(); };
            app.exec();
        }
    };

    if (resolved.size() > 1) {
        std::vector<FleetRadio> fleetRadios;
        for (auto& r : resolved)
            fleetRadios.push_back({r.services.get(), r.slot, r.port});
        Fleet fleet(fleetRadios, options.language, streams, options.terminal, nowMs);
        if (inv.command == "read") fleet.startRead({inv.files.at(0), options.region});
        if (inv.command == "write") {
            fleet.startWrite({inv.files.at(0), options.region, options.verify, options.backupDir});
        }
        auto finished = [&fleet] { return fleet.finished(); };
        runLoop(finished, fleet.onFinished);
        return fleet.exitCode();
    }

    ResolvedRadio& radio = resolved.front();
    state.portNumber = radio.slot;
    const RadioSetup setup{state, *radio.services, streams, progress, radio.port, nowMs};
    std::unique_ptr<LinkJob> job;
    if (inv.command == "identify") job = startIdentify(setup, options.json);
    if (inv.command == "read") job = startRead(setup, {inv.files.at(0), options.region});
    if (inv.command == "write") {
        job =
            startWrite(setup, {inv.files.at(0), options.region, options.verify, options.backupDir});
    }
    if (!job) return kExitFailure;
    auto finished = [&job] { return job->finished(); };
    runLoop(finished, job->onFinished);
    return job->exitCode();
}

}  // namespace tarvo::cli
