/*
 * Runs identify, read and write against one radio or several named on the command line. Checks
 * that need no radio come first (the region file, the report's file and the per-radio values), so
 * a refusal there wakes no radio. Each radio is resolved to a port factory and link services; a
 * device path gets a factory whose every slot opens that one device, and with no radio named the
 * highest slot that opens is used. Several radios run as a Fleet and one radio as a single
 * LinkJob; either way the Qt event loop runs until the job has finished, and the report is then
 * saved if one was asked for.
 */
#include "cli/cli_run_link.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/cli_fleet.h"
#include "cli/cli_link.h"
#include "cli/cli_radio_values.h"
#include "cli/cli_report.h"
#include "cli/cli_save.h"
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
    // The slot number is ignored: whatever slot the engine asks for, the named device is opened.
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
    // Slot 8 is tried first, and the search stops at the first slot that opens.
    for (int slot = 8; slot >= 1; --slot) {
        if (probe.probePort(slot)) return slot;
    }
    return 1;
}

// One radio's port, with the device behind a slot when there is one ("COM8 (/dev/pts/3)").
struct ResolvedRadio {
    // services is built from *ports, so ports must live as long as services. Both are heap objects
    // owned side by side, so moving a ResolvedRadio into the vector leaves them in place.
    std::unique_ptr<link::PortFactory> ports;
    std::unique_ptr<link::LinkServices> services;
    int slot = 1;
    std::string port;
    std::string device;
    RadioPort named;
};

void usageError(const std::string& text) {
    std::cerr << usageLine(text);
}

}  // namespace

int runLinkCommand(int argc, char** argv, const Invocation& inv) {
    const Options& options = inv.options;
    if (!inv.files.empty()) {
        // A file given on the command line must suit the chosen region before anything else
        // happens.
        if (auto problem = regionFileProblem(options.region, inv.files.front())) {
            usageError(*problem);
            return kExitUsage;
        }
    }
    // The report's file and every radio's values are checked before any radio is woken: a
    // refused value writes no radio.
    if (!options.report.empty()) {
        if (auto refusal = saveRefusal(saved::kReport, options.report, options.language)) {
            std::cerr << printable(*refusal) << "\n";
            return kExitFailure;
        }
    }
    std::optional<RadioValuesTable> values;
    if (!options.perRadio.empty()) {
        RadioValuesLoad load = loadRadioValues(options.perRadio, options.language);
        if (!load.refusals.empty()) {
            for (const std::string& line : load.refusals)
                std::cerr << printable(line) << "\n";
            std::cerr << (options.language == Language::Chinese
                              ? "每台对讲机的值被拒绝；未写入任何对讲机。\n"
                              : "Per-radio values were refused; no radio was written.\n");
            return kExitFailure;
        }
        values = std::move(load.table);
    }
    link::prepareRuntimeFolder();
    // The application object is made only after every check has passed, because Qt's timers and
    // serial ports run on its event loop.
    QCoreApplication app(argc, argv);
    ProgressLine progress(std::cerr, options.terminal);
    StreamPrompt prompt(std::cerr, &progress);
    AppState state(prompt);
    state.language = options.language;
    link::QtTimerFactory timers;
    link::PortSlots portSlots;

    std::vector<RadioPort> radios = options.radios;
    std::vector<ResolvedRadio> resolved;
    // With no radio named, probe services local to this block search for a slot; the slot found
    // becomes a slot radio with no device.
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
            // The slot's device may be empty; when it is known, the port reads like "COM8
            // (/dev/pts/3)".
            x.device = portSlots.slotDevice(r.slot).toStdString();
            x.port = r.name() + (x.device.empty() ? "" : " (" + x.device + ")");
            x.named = r;
        } else {
            x.ports = std::make_unique<DevicePortFactory>(QString::fromStdString(r.device));
            x.device = r.device;
            x.port = r.device;
            x.named = r;
        }
        x.services = std::make_unique<link::LinkServices>(link::LinkServices{*x.ports, timers});
        for (const auto& other : resolved) {
            // Two names for one radio are refused before any transfer. This is seen only when both
            // devices are known, such as a slot and a device path that lead to the same device.
            if (!x.device.empty() && other.device == x.device) {
                usageError(x.port + " and " + other.port + " are the same radio");
                return kExitUsage;
            }
        }
        resolved.push_back(std::move(x));
    }

    QElapsedTimer clock;
    clock.start();
    // Taken right after the clock starts, so elapsed time 0 matches this wall-clock time; the
    // report's times add elapsed times to it.
    const std::int64_t epochMsAtZero = QDateTime::currentMSecsSinceEpoch();
    const auto nowMs = [&clock] { return static_cast<std::int64_t>(clock.elapsed()); };
    const JobStreams streams{std::cout, std::cerr};

    const auto runLoop = [&app](auto& finished, auto& onFinished) {
        // A job that has already finished skips the loop. Otherwise onFinished is set to quit
        // before exec starts, so exec returns once the job ends.
        if (!finished()) {
            onFinished = [&app] { app.quit(); };
            app.exec();
        }
    };
    // The report, written also when radios failed; a report that cannot be saved fails the run.
    const auto report = [&](int exitCode, const std::vector<RadioResult>& results) {
        // With no report asked for, the exit code is passed through; a report that fails to save
        // turns any exit code into a failure.
        if (options.report.empty()) return exitCode;
        if (auto error = saveReport(options.report, results, epochMsAtZero)) {
            std::cerr << printable(error->message(options.language)) << "\n";
            return static_cast<int>(kExitFailure);
        }
        std::cerr << (options.language == Language::Chinese ? "报告已写入 " : "Report written to ")
                  << printable(options.report) << "\n";
        return exitCode;
    };
    // The values pointer is null when no per-radio file was given; otherwise it points into
    // values, which lives until this function returns.
    const WriteRequest write{inv.files.empty() ? std::string() : inv.files.front(), options.region,
                             options.verify, options.backupDir, values ? &*values : nullptr};

    // More than one radio runs as a Fleet, which gets its own streams and terminal flag instead of
    // the single progress line.
    if (resolved.size() > 1) {
        std::vector<FleetRadio> fleetRadios;
        for (auto& r : resolved)
            fleetRadios.push_back({r.services.get(), r.slot, r.port, r.named});
        Fleet fleet(fleetRadios, options.language, streams, options.terminal, nowMs);
        if (inv.command == "read") fleet.startRead({inv.files.at(0), options.region});
        if (inv.command == "write") fleet.startWrite(write);
        auto finished = [&fleet] { return fleet.finished(); };
        runLoop(finished, fleet.onFinished);
        return report(fleet.exitCode(), fleet.results());
    }

    ResolvedRadio& radio = resolved.front();
    // The state's port number is set to the radio's slot before the job starts.
    state.portNumber = radio.slot;
    RadioSetup setup{state, *radio.services, streams, progress, radio.port, nowMs};
    setup.named = radio.named;
    std::unique_ptr<LinkJob> job;
    if (inv.command == "identify") job = startIdentify(setup, options.json);
    if (inv.command == "read") job = startRead(setup, {inv.files.at(0), options.region});
    if (inv.command == "write") job = startWrite(setup, write);
    // A command that could not start gives a failure without entering the loop.
    if (!job) return kExitFailure;
    auto finished = [&job] { return job->finished(); };
    runLoop(finished, job->onFinished);
    // identify returns its exit code without writing a report.
    if (inv.command == "identify") return job->exitCode();
    return report(job->exitCode(), {job->result()});
}

}  // namespace tarvo::cli
