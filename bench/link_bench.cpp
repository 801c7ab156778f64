// tarvo-link-bench: a whole-radio read and a whole-radio write through a real pseudo-terminal
// against tarvo-radio-sim, on the production port and timers (QSerialPort, QTimer), timed
// against the line-time model: every byte that crosses the line at 9600 baud, 8N1 (ten bits
// a byte, both directions), plus the 15 ms the application waits before sending each frame.
//
//   tarvo-link-bench [PATH-TO-tarvo-radio-sim]
//
// Exit status 0 when both transfers completed and moved the right bytes, 1 otherwise. The
// ratio to the model is reported, not enforced.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTimer>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/app_state.h"
#include "core/read_frame_buffer.h"
#include "files/image_file.h"
#include "link/exchange_engine.h"
#include "link/port_slots.h"
#include "link/qt_serial_port.h"
#include "link/qt_timer.h"
#include "link/wakeup.h"
#include "link/whole_radio.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace tarvo;
using namespace tarvo::link;

constexpr double kByteSeconds = 10.0 / 9600.0;
constexpr double kFrameWaitSeconds = 0.015;
constexpr double kTarget = 1.05;
constexpr int kSlot = 1;

// The line-time model of one transfer.
struct Model {
    int bytesOut = 0;  // application to radio
    int bytesIn = 0;   // radio to application
    int frames = 0;    // frames sent after the 15 ms wait, the wake-up included
    double seconds() const {
        return (bytesOut + bytesIn) * kByteSeconds + frames * kFrameWaitSeconds;
    }
};

// Identity, then 201 requests (frame 0 twice, frames 1..199), each answered with 68 + 1 bytes
// and acknowledged with one 0x06.
Model readModel() {
    const int requests = 201;
    return {static_cast<int>(kWakeUp.size()) + 5 + (requests - 1) * 4 + requests,
            kIdentityBytes + requests * kAnswerTrigger, 1 + requests};
}

// Identity, then 784 write frames of 21 bytes, each acknowledged.
Model writeModel() {
    const int frames = 784;
    return {static_cast<int>(kWakeUp.size()) + frames * kWriteFrameBytes, kIdentityBytes + frames,
            1 + frames};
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
               const fs::path& dump) {
        int out[2];
        if (::pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        std::vector<std::string> args = {program,       "--slot", std::to_string(kSlot), "--load",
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
    int timeouts = 0;
    int answers = 0;
    int acknowledged = 0;
    double seconds = 0;
};

// Runs one exchange on the event loop until it ends (or two minutes pass).
Run runExchange(QCoreApplication& app, ExchangeEngine& engine, const ExchangeParams& params) {
    Run run;
    engine.hooks.done = [&] {
        run.done = true;
        app.quit();
    };
    engine.hooks.failed = [&] { app.quit(); };
    engine.hooks.retryPortError = [&] { app.quit(); };
    engine.hooks.timeout = [&](int) { ++run.timeouts; };
    engine.hooks.writeProgress = [&](int count) { run.acknowledged = count; };
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &app, [&] { app.quit(); });
    guard.start(120'000);

    const auto start = std::chrono::steady_clock::now();
    if (engine.start(params) != ExchangeEngine::StartResult::Started) {
        std::fprintf(stderr, "cannot start: %s\n", engine.portError().c_str());
        return run;
    }
    app.exec();
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (run.done && params.direction == Direction::Write) run.acknowledged += 1;  // the last
    return run;
}

void report(const char* what, const Run& run, const Model& model) {
    const double ratio = run.seconds / model.seconds();
    std::printf("%-18s %s\n", what, run.done ? "completed" : "FAILED");
    std::printf("  line bytes        %d out + %d in, %d frames after 15 ms\n", model.bytesOut,
                model.bytesIn, model.frames);
    std::printf("  model             %8.3f s\n", model.seconds());
    std::printf("  measured          %8.3f s\n", run.seconds);
    std::printf("  ratio             %8.4f  (target <= %.2f: %s)\n", ratio, kTarget,
                ratio <= kTarget ? "met" : "MISSED");
    if (run.timeouts > 0) std::printf("  reply time-outs   %d\n", run.timeouts);
}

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
    {
        ExchangeEngine engine(state, services);
        ReadFrameBuffer buffer;
        int answers = 0;
        engine.hooks.answer = [&](int number, std::span<const std::uint8_t> bytes) {
            buffer.store(number, bytes.data(), static_cast<int>(bytes.size()));
            ++answers;
        };
        const Run run = runExchange(app, engine, WholeRadioRead::params());
        report("whole-radio read", run, readModel());
        // Answer n (2..201) holds frame n - 2, 64 bytes from 64 * (n - 2).
        int wrong = 0;
        for (int n = 2; run.done && n <= 201; ++n) {
            const auto data = buffer.data(n);
            for (int i = 0; i < 64; ++i) {
                const int a = 64 * (n - 2) + i;
                if (!data ||
                    (*data)[static_cast<std::size_t>(i)] != radioMemory.get(a / 16, a % 16)) {
                    ++wrong;
                }
            }
        }
        std::printf("  answers           %d, %s\n\n", answers,
                    wrong == 0 ? "every data byte as in the radio" : "WRONG DATA");
        ok = ok && run.done && answers == 201 && wrong == 0;
    }
    {
        state.image = pattern(0x55);
        ExchangeEngine engine(state, services);
        const Run run = runExchange(app, engine, WholeRadioWrite::params());
        report("whole-radio write", run, writeModel());
        std::printf("  acknowledged      %d frames\n", run.acknowledged);
        ok = ok && run.done && run.acknowledged == 784;
    }

    // What the radio holds now: blocks 0..783 written, the rest as it was.
    const bool stopped = sim.stop();
    RadioImage after;
    int wrongBlocks = 0;
    if (!stopped || files::loadImageFile(work / "after.dat", after)) {
        std::printf("cannot read the radio's memory after the write\n");
        ok = false;
    } else {
        for (int b = 0; b < RadioImage::kBlocks; ++b) {
            const auto& expected = b <= 783 ? state.image.block(b) : radioMemory.block(b);
            if (after.block(b) != expected) ++wrongBlocks;
        }
        std::printf("  radio memory      %s\n",
                    wrongBlocks == 0 ? "blocks 0-783 written, the rest unchanged" : "WRONG BLOCKS");
        ok = ok && wrongBlocks == 0;
    }
    return ok ? 0 : 1;
}
