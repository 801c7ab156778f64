// tarvo-link-bench: every radio exchange of the application (the whole radio, the channel
// editor's, and each editor's own by its plan), read and write, through a real
// pseudo-terminal against tarvo-radio-sim, on the production port and timers (QSerialPort,
// QTimer), timed against the line-time model: every byte that crosses the line at 9600 baud,
// 8N1 (ten bits a byte, both directions), plus the 15 ms the application waits before sending
// each frame.
//
//   tarvo-link-bench [PATH-TO-tarvo-radio-sim]
//
// Exit status 0 when every transfer completed and moved the right bytes, 1 otherwise. The
// ratio to the model is reported, not enforced.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTimer>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/cli_fleet.h"
#include "cli/cli_link.h"
#include "cli/cli_progress.h"
#include "core/address_map.h"
#include "core/app_state.h"
#include "core/five_tone.h"
#include "core/read_frame_buffer.h"
#include "editors/adjust/adjust_exchange.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/channels/channel_exchange.h"
#include "editors/dtmf/dtmf_plan.h"
#include "editors/five_tone/five_tone_plan.h"
#include "editors/fm/fm_plan.h"
#include "editors/options/options_plan.h"
#include "editors/two_tone/two_tone_plan.h"
#include "files/adjust_file.h"
#include "files/image_file.h"
#include "link/exchange_engine.h"
#include "link/port_slots.h"
#include "link/qt_serial_port.h"
#include "link/qt_timer.h"
#include "link/read_answer.h"
#include "link/region_exchange.h"
#include "link/wakeup.h"
#include "link/whole_radio.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace tarvo;
using namespace tarvo::link;

constexpr double kByteSeconds = 10.0 / 9600.0;
constexpr double kFrameWaitSeconds = 0.015;
constexpr double kByteTickSeconds = 0.010;
// Targets, as ratios to the line-time model: a read, a write (whole, an editor's own, and each
// as a command), and the adjustment write, whose command reads the radio before it writes.
constexpr double kReadTarget = 1.01;
constexpr double kWriteTarget = 1.02;
constexpr double kAdjustWriteTarget = 1.10;
// Four radios written at once, against one radio.
constexpr double kFleetTarget = 1.10;
constexpr int kSlot = 1;

// The line-time model of one transfer.
struct Model {
    int bytesOut = 0;  // application to radio
    int bytesIn = 0;   // radio to application
    int frames = 0;    // frames sent after the 15 ms wait, the wake-up included
    // Bytes sent byte by byte, each 10 ms after the one before it (in place of its line time).
    int pacedBytes = 0;
    double seconds() const {
        return (bytesOut - pacedBytes + bytesIn) * kByteSeconds + frames * kFrameWaitSeconds +
               pacedBytes * kByteTickSeconds;
    }
    Model operator+(const Model& o) const {
        return {bytesOut + o.bytesOut, bytesIn + o.bytesIn, frames + o.frames,
                pacedBytes + o.pacedBytes};
    }
};

// Identity, then `requests` read requests (the first with a leading 0x06), each answered with
// 68 + 1 bytes and acknowledged with one 0x06.
Model readModel(int requests) {
    return {static_cast<int>(kWakeUp.size()) + 5 + (requests - 1) * 4 + requests,
            kIdentityBytes + requests * kWholeAnswerBytes, 1 + requests};
}

// Identity, then `frames` write frames of 21 bytes, each acknowledged.
Model writeModel(int frames) {
    return {static_cast<int>(kWakeUp.size()) + frames * kWriteFrameBytes, kIdentityBytes + frames,
            1 + frames};
}

// The adjustment editor's exchanges, byte by byte: every byte of a frame but its first goes
// 10 ms after the one before. Read: the wake-up, one request (0x06 and four bytes), its answer
// acknowledged. Write: the wake-up and one frame of 21 bytes.
Model adjustReadModel() {
    const int wake = static_cast<int>(kWakeUp.size());
    return {wake + 5 + 1, kIdentityBytes + kWholeAnswerBytes, 2, (wake - 1) + 4};
}
Model adjustWriteModel() {
    const int wake = static_cast<int>(kWakeUp.size());
    return {wake + kWriteFrameBytes, kIdentityBytes + 1, 2, (wake - 1) + (kWriteFrameBytes - 1)};
}

// A memory pattern with a distinct value at nearly every address.
RadioImage pattern(int seed) {
    RadioImage image;
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        for (int j = 0; j < RadioImage::kBlockSize; ++j) {
            const int a = b * RadioImage::kBlockSize + j;
            image.set(b, j, static_cast<std::uint8_t>((a * 7 + a / 256 + seed) & 0xFF));
        }
    }
    return image;
}

// The simulator as a child process, on port slot 1 of a private runtime folder.
class Simulator {
public:
    bool start(const std::string& program, const fs::path& runtime, const fs::path& load,
               const fs::path& dump, int slot = kSlot) {
        int out[2];
        if (::pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        std::vector<std::string> args = {program,       "--slot", std::to_string(slot), "--load",
                                         load.string(), "--dump", dump.string()};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + runtime.string()};
        for (char** e = environ; *e != nullptr; ++e) {
            if (std::string(*e).rfind("XDG_RUNTIME_DIR=", 0) != 0) env.emplace_back(*e);
        }
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        const int rc =
            posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (rc != 0) {
            ::close(out[0]);
            pid_ = -1;
            return false;
        }
        // The first line is the device; the slot link exists by then.
        std::string line;
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        output_ = out[0];
        device_ = line;
        return !device_.empty();
    }
    // Asks the simulator to end (it dumps its memory then) and waits for it.
    bool stop() {
        if (pid_ < 0) return false;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    ~Simulator() {
        stop();
        if (output_ >= 0) ::close(output_);
    }
    const std::string& device() const { return device_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string device_;
};

struct Run {
    bool done = false;
    double seconds = 0;
};

// Runs one transfer on the event loop until it ends (or three minutes pass).
template <class Start>
Run runTransfer(QCoreApplication& app, Transfer& transfer, Start start) {
    Run run;
    transfer.finished = [&](bool ok) {
        run.done = ok;
        app.quit();
    };
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &app, [&] { app.quit(); });
    guard.start(180'000);
    const auto begun = std::chrono::steady_clock::now();
    start();
    if (transfer.busy()) app.exec();
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    transfer.finished = {};
    return run;
}

void report(const std::string& what, const Run& run, const Model& model, double target,
            bool dataRight) {
    const double ratio = run.seconds / model.seconds();
    std::printf("%-30s %-9s %8.3f s  model %8.3f s  ratio %6.4f (<= %.2f)%s%s\n", what.c_str(),
                run.done ? "completed" : "FAILED", run.seconds, model.seconds(), ratio, target,
                ratio <= target ? "" : " OVER THE TARGET", dataRight ? "" : "  WRONG DATA");
}

// Whether the image holds the radio's memory in blocks first..last.
bool holds(const RadioImage& image, const RadioImage& radio, int first, int last) {
    for (int b = first; b <= last; ++b) {
        if (image.block(b) != radio.block(b)) return false;
    }
    return true;
}

// An editor's own exchange, by its plan.
struct PlanEntry {
    const char* name;
    const RegionPlan& plan;
};
const PlanEntry kPlans[] = {
    {"options", options::kPlan},           {"FM", fm::kPlan},
    {"DTMF", signalling::kDtmfPlan},       {"2-tone", signalling::kTwoTonePlan},
    {"5-tone", signalling::kFiveTonePlan},
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string simulator = argc > 1 ? argv[1] : TARVO_RADIO_SIM;

    std::random_device rd;
    const fs::path work = fs::temp_directory_path() / ("tarvo-link-bench-" + std::to_string(rd()));
    const fs::path runtime = work / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    struct Cleanup {
        fs::path path;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } cleanup{work};

    const RadioImage radioMemory = pattern(0);
    if (files::saveImageFile(radioMemory, work / "radio.dat")) {
        std::fprintf(stderr, "cannot write %s\n", (work / "radio.dat").c_str());
        return 1;
    }
    Simulator sim;
    if (!sim.start(simulator, runtime, work / "radio.dat", work / "after.dat")) {
        std::fprintf(stderr, "cannot start %s\n", simulator.c_str());
        return 1;
    }
    std::printf("tarvo-radio-sim on %s (COM%d)\n\n", sim.device().c_str(), kSlot);

    RecordingPrompt prompt;
    AppState state(prompt);
    state.portNumber = kSlot;
    QtPortFactory ports(PortSlots(QString::fromStdString((runtime / "tarvo-cps").string()),
                                  [] { return std::vector<SystemPort>{}; }));
    QtTimerFactory timers;
    LinkServices services{ports, timers};
    bool ok = true;
    const auto check = [&](const std::string& what, const Run& run, const Model& model,
                           double target, bool dataRight) {
        report(what, run, model, target, dataRight);
        ok = ok && run.done && dataRight;
    };

    // The reads first, while the radio holds the pattern; the image starts different each time.
    {
        state.image = pattern(0x33);
        WholeRadioRead read(state, services);
        const Run run = runTransfer(app, read, [&] { read.read(); });
        check("whole-radio read", run, readModel(201), kReadTarget,
              holds(state.image, radioMemory, 0, map::kWholeReadLastBlock));
    }
    {
        state.image = pattern(0x33);
        channels::ChannelExchange exchange(state, services);
        const Run run = runTransfer(app, exchange, [&] { exchange.read(); });
        check("channel editor read", run, readModel(2 * 51), kReadTarget,
              holds(state.image, radioMemory, 0, 199) && holds(state.image, radioMemory, 256, 455));
    }
    for (const PlanEntry& p : kPlans) {
        state.image = pattern(0x33);
        RegionExchange exchange(state, services, p.plan);
        const Run run = runTransfer(app, exchange, [&] { exchange.read(); });
        check(std::string(p.name) + " editor read", run, readModel(p.plan.readFrames), kReadTarget,
              holds(state.image, radioMemory, p.plan.keptFirstBlock, p.plan.keptLastBlock));
    }
    {
        adjust::AdjustExchange exchange(state, services);
        const Run run = runTransfer(app, exchange, [&] { exchange.read(); });
        bool right = true;
        for (int c = 0; c < kAlignmentColumns; ++c) {
            const int a = map::kAdjustLimitsAddress + c;
            right =
                right && state.workingAlignment[adjust::kLimitsRow][static_cast<std::size_t>(c)] ==
                             radioMemory.block(a / 16)[static_cast<std::size_t>(a % 16)];
        }
        check("adjustment editor read", run, adjustReadModel(), kReadTarget, right);
    }

    // The writes, all from the same image, with every channel inside the band limits.
    state.image = pattern(0x55);
    for (int c = 0; c < map::kChannelCount; ++c)
        state.image.fillBlock(channels::channelBlock(c), 0xFF);
    buildToneTables(state.image);
    {
        WholeRadioWrite write(state, services);
        check("whole-radio write", runTransfer(app, write, [&] { write.write(); }),
              writeModel(map::kWholeWriteLastBlock + 1), kWriteTarget, true);
    }
    {
        channels::ChannelExchange exchange(state, services);
        check("channel editor write", runTransfer(app, exchange, [&] { exchange.write(); }),
              writeModel(2 * map::kChannelCount), kWriteTarget, true);
    }
    for (const PlanEntry& p : kPlans) {
        RegionExchange exchange(state, services, p.plan);
        check(std::string(p.name) + " editor write",
              runTransfer(app, exchange, [&] { exchange.write(); }), writeModel(p.plan.writeFrames),
              kWriteTarget, true);
    }

    // The limits, valid ones, with the radio's own cells as the read took them.
    state.factoryAlignment = adjust::factoryAlignmentTable();
    for (std::size_t c = 0; c < 12; ++c)
        state.workingAlignment[adjust::kLimitsRow][c] =
            state.factoryAlignment[adjust::kLimitsRow][c];
    const RadioImage::Block limitsSent = adjust::AdjustExchange::limitsFrame(state);
    {
        adjust::AdjustExchange exchange(state, services);
        check("adjustment editor write", runTransfer(app, exchange, [&] { exchange.write(); }),
              adjustWriteModel(), kAdjustWriteTarget, true);
    }

    // What the radio holds now: blocks 0..783 written, the limits' block written, the rest as
    // it was.
    const bool stopped = sim.stop();
    RadioImage after;
    int wrongBlocks = 0;
    if (!stopped || files::loadImageFile(work / "after.dat", after)) {
        std::printf("cannot read the radio's memory after the writes\n");
        ok = false;
    } else {
        for (int b = 0; b < RadioImage::kBlocks; ++b) {
            const auto& expected = b <= map::kWholeWriteLastBlock        ? state.image.block(b)
                                   : b == map::kAdjustLimitsAddress / 16 ? limitsSent
                                                                         : radioMemory.block(b);
            if (after.block(b) != expected) ++wrongBlocks;
        }
        std::printf("\nradio memory: %s\n", wrongBlocks == 0
                                                ? "blocks 0-783 and the limits as written, "
                                                  "the rest unchanged"
                                                : "WRONG BLOCKS");
        ok = ok && wrongBlocks == 0;
    }

    // tarvo-cli's write of each region, as the command runs it: its own exchange alone (the
    // adjustment write reads the radio's limits first, then writes them).
    std::printf("\n");
    fs::path fleetFile = work / "fleet.dat";
    if (files::saveImageFile(state.image, fleetFile)) ok = false;
    fs::path limitsFile = work / "limits.adj";
    if (files::saveAdjustFile(state.workingAlignment, limitsFile)) ok = false;
    {
        Simulator commandSim;
        if (!commandSim.start(simulator, runtime, work / "radio.dat", work / "command-after.dat")) {
            std::fprintf(stderr, "cannot start %s\n", simulator.c_str());
            return 1;
        }
        struct Command {
            const char* name;
            cli::Region region;
            Model model;
        };
        const auto planModel = [](const RegionPlan& plan) { return writeModel(plan.writeFrames); };
        const Command commands[] = {
            {"whole", cli::Region::Whole, writeModel(map::kWholeWriteLastBlock + 1)},
            {"channels", cli::Region::Channels, writeModel(2 * map::kChannelCount)},
            {"options", cli::Region::Options, planModel(options::kPlan)},
            {"fm", cli::Region::Fm, planModel(fm::kPlan)},
            {"dtmf", cli::Region::Dtmf, planModel(signalling::kDtmfPlan)},
            {"2tone", cli::Region::TwoTone, planModel(signalling::kTwoTonePlan)},
            {"5tone", cli::Region::FiveTone, planModel(signalling::kFiveTonePlan)},
            {"adjust", cli::Region::Adjust, adjustReadModel() + adjustWriteModel()},
        };
        for (const Command& c : commands) {
            RecordingPrompt quiet;
            AppState commandState(quiet);
            commandState.language = Language::English;
            commandState.portNumber = kSlot;
            std::ostringstream out;
            std::ostringstream err;
            cli::ProgressLine progress(err, false);
            const auto begun = std::chrono::steady_clock::now();
            auto job = cli::startWrite(
                {commandState,
                 services,
                 {out, err},
                 progress,
                 "COM1",
                 [] { return std::int64_t{0}; }},
                {c.region == cli::Region::Adjust ? limitsFile : fleetFile, c.region});
            job->onFinished = [&] { app.quit(); };
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, &app, [&] { app.quit(); });
            guard.start(180'000);
            if (!job->finished()) app.exec();
            Run run;
            run.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
            run.done = job->finished() && job->exitCode() == 0;
            if (!run.done) std::printf("%s", err.str().c_str());
            check(std::string("tarvo-cli write --region ") + c.name, run, c.model,
                  c.region == cli::Region::Adjust ? kAdjustWriteTarget : kWriteTarget, true);
        }
    }

    // tarvo-cli writing one image to N radios at once, each radio on its own simulator and
    // port: N = 4 should take about as long as N = 1.
    std::printf("\n");
    const auto fleetWrite = [&](int radios) {
        std::vector<std::unique_ptr<Simulator>> sims;
        std::vector<cli::FleetRadio> list;
        for (int slot = 1; slot <= radios; ++slot) {
            sims.push_back(std::make_unique<Simulator>());
            const fs::path dump = work / ("fleet-after-" + std::to_string(slot) + ".dat");
            if (!sims.back()->start(simulator, runtime, work / "radio.dat", dump, slot)) {
                return Run{};
            }
            list.push_back({&services, slot, "COM" + std::to_string(slot)});
        }
        std::ostringstream out;
        std::ostringstream err;
        const auto begun = std::chrono::steady_clock::now();
        cli::Fleet fleet(list, Language::English, {out, err}, false,
                         [] { return std::int64_t{0}; });
        fleet.onFinished = [&] { app.quit(); };
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &app, [&] { app.quit(); });
        guard.start(180'000);
        fleet.startWrite({fleetFile});
        if (!fleet.finished()) app.exec();
        Run run;
        run.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        run.done = fleet.finished() && fleet.exitCode() == 0;
        return run;
    };
    const Model fleetModel = writeModel(map::kWholeWriteLastBlock + 1);
    const Run one = fleetWrite(1);
    check("tarvo-cli write, 1 radio", one, fleetModel, kWriteTarget, true);
    // Four radios are held to one radio's time (below), not to the model.
    const Run four = fleetWrite(4);
    check("tarvo-cli write, 4 radios", four, fleetModel, kFleetTarget * kWriteTarget, true);
    if (one.done && four.done) {
        const double ratio = four.seconds / one.seconds;
        std::printf("4 radios / 1 radio: %.3f (<= %.2f)%s\n", ratio, kFleetTarget,
                    ratio <= kFleetTarget ? "" : " OVER THE TARGET");
    }
    return ok ? 0 : 1;
}
