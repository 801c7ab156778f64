/*
 * Runs the net's guards and its comparison read. guard hooks a window's transfer: a completed read
 * saves a backup, and the write guard's before and after steps each start a read of the net's own.
 * start builds a Run with a private state and exchange, passes its progress to the window, and
 * calls a completion that saves, compares or reports. Finished runs stay in runs_ until the next
 * start, so a run's state can still be read from its own callbacks. Failures are shown on the
 * window's state through fail or save.
 */
#include "editors/regions/safety_net.h"

#include <algorithm>

#include "editors/regions/region_io.h"
#include "editors/regions/safety_texts.h"
#include "files/backups.h"

namespace tarvo::regions {

namespace fs = std::filesystem;

// One read of the net's own: its state (the window's image and table, its own messages, which
// nobody sees) and its exchange.
struct SafetyNet::Run {
    // prompt is declared before state, so it is built first and the state is constructed on it;
    // the run's messages collect there instead of reaching the window. Only the language, port,
    // image and both alignment tables are copied from the window's state.
    explicit Run(const AppState& from) : state(prompt) {
        state.language = from.language;
        state.portNumber = from.portNumber;
        state.image = from.image;
        state.workingAlignment = from.workingAlignment;
        state.factoryAlignment = from.factoryAlignment;
    }
    RecordingPrompt prompt;
    AppState state;
    RegionTransfer read;
    bool over = false;
};

SafetyNet::SafetyNet(AppState& state, Services services)
    : state_(state), services_(std::move(services)) {}

SafetyNet::~SafetyNet() = default;

fs::path SafetyNet::folder() const {
    return state_.settings.backupFolder.empty() ? files::defaultBackupFolder()
                                                : fs::path(state_.settings.backupFolder);
}

void SafetyNet::prune() {
    files::pruneBackups(folder(), state_.settings.backupAgeDays, services_.now());
}

void SafetyNet::guard(link::Transfer& transfer, Region region) {
    // The hooks hold this and, for the write guard, a reference to transfer, so the net and the
    // transfer must outlive the transfer's use of them.
    transfer.readDone = [this, region] { keepRead(region); };
    transfer.writeGuard.before = [this, &transfer, region](std::function<void(bool)> proceed) {
        backUpBefore(transfer, region, std::move(proceed));
    };
    transfer.writeGuard.after = [this, &transfer, region](std::function<void(bool)> report) {
        readBack(transfer, region, std::move(report));
    };
}

bool SafetyNet::save(const AppState& read, Region region, const BilingualMessage* failure) {
    // The whole radio and the adjustment-file regions get no region part in the backup name; every
    // other region gets its regionName, so a partial backup can be told apart from a whole image.
    const bool whole = region == Region::Whole || keptInAdjustFile(region);
    const std::string name =
        files::backupName(read.status.serial, files::backupTime(services_.now()),
                          whole ? "" : regionName(region), regionFileSuffix(region));
    const files::NewFileResult saved =
        files::saveBackup(folder(), name, regionFileText(region, read));
    // No error means the file was written; otherwise the failure message is shown with the file
    // error's text after it.
    if (!saved.error) return true;
    state_.show(*failure, saved.error->message(state_.language));
    return false;
}

void SafetyNet::keepRead(Region region) {
    // Saves the window's own state, which its completed read has just filled.
    if (state_.settings.backupReads) save(state_, region, &texts::kReadNotKept);
}

void SafetyNet::start(const std::function<RegionTransfer(AppState&)>& make,
                      std::function<void(const link::TransferView&)> progress,
                      std::function<void(Run&, bool ok)> done) {
    // Runs whose exchanges are over go now (never from inside their own callbacks).
    std::erase_if(runs_, [](const auto& r) { return r->over; });
    // Each run lives on the heap, so the references to it and to its transfer held by the
    // callbacks stay valid when runs_ grows.
    auto run = std::make_unique<Run>(state_);
    Run& r = *run;
    runs_.push_back(std::move(run));
    r.read = make(r.state);
    link::Transfer& read = *r.read.transfer;
    read.changed = [&read, progress] {
        if (progress) progress(read.view());
    };
    read.finished = [&r, done](bool ok) {
        // over is set before done, so a done that starts another read does not count this run as
        // still running; the run is not erased from inside here.
        r.over = true;
        done(r, ok);
    };
    r.read.start();
    // If finished already ran during start(), over is set and done is not called a second time.
    if (!read.busy() && !r.over) {
        // The port did not open (the reader's message went to the run's own state).
        r.over = true;
        done(r, false);
    }
}

bool SafetyNet::reading() const {
    return std::any_of(runs_.begin(), runs_.end(), [](const auto& r) { return !r->over; });
}

void SafetyNet::fail(const BilingualMessage& message, const Run& run) {
    // The run's last message is added on its own line; with none, the message stands alone.
    state_.show(message, run.prompt.messages.empty() ? "" : "\n" + run.prompt.messages.back().text);
}

void SafetyNet::backUpBefore(link::Transfer& window, Region region,
                             std::function<void(bool)> proceed) {
    // With backups before writes turned off, the write goes on at once and no read is made.
    if (!state_.settings.backupBeforeWrite) {
        proceed(true);
        return;
    }
    // The label is fixed in the language in force when the backup starts.
    const std::string label = texts::kBackingUp.str(state_.language);
    start([this, region](AppState& s) { return makeReader(s, services_.link, region); },
          [&window, label](const link::TransferView& v) {
              if (v.progressVisible) window.showGuard(v.percent, label);
          },
          [this, region, proceed](Run& r, bool ok) {
              if (!ok) {
                  fail(texts::kBackupReadFailed, r);
                  proceed(false);
                  return;
              }
              // The write goes on only if the backup file was saved.
              proceed(save(r.state, region, &texts::kBackupNotSaved));
          });
}

void SafetyNet::readBack(link::Transfer& window, Region region, std::function<void(bool)> report) {
    // The whole radio and the editors each have their own verify setting.
    const bool wanted = region == Region::Whole ? state_.settings.verifyWholeWrite
                                                : state_.settings.verifyEditorWrites;
    if (!wanted) {
        report(true);
        return;
    }
    const Language l = state_.language;
    start([this, region](AppState& s) { return makeReadBack(s, services_.link, region); },
          [&window, l](const link::TransferView& v) {
              if (v.progressVisible) window.showGuard(v.percent, texts::kReadingBack.str(l));
          },
          [this, &window, region, report, l](Run& r, bool ok) {
              if (!ok) {
                  window.showGuard(0, texts::kVerifyFault.str(l));
                  fail(texts::kReadBackFailed, r);
                  report(false);
                  return;
              }
              // Compares what the window's transfer sent with what the run's state now holds.
              const compare::Differences found = writeDifferences(region, window, r.state);
              if (found.empty()) {
                  report(true);
                  return;
              }
              window.showGuard(0, texts::kVerifyFault.str(l));
              state_.show(texts::kVerifyFailed);
              if (services_.showDifferences) services_.showDifferences(found);
              report(false);
          });
}

void SafetyNet::readRadio(std::function<void(int percent)> progress,
                          std::function<void(const AppState* read)> done) {
    start([this](AppState& s) { return makeReader(s, services_.link, Region::Whole); },
          [progress](const link::TransferView& v) {
              if (v.progressVisible && progress) progress(v.percent);
          },
          [this, done](Run& r, bool ok) {
              if (!ok) {
                  fail(texts::kCompareReadFailed, r);
                  done(nullptr);
                  return;
              }
              if (state_.settings.backupReads) save(r.state, Region::Whole, &texts::kReadNotKept);
              // The pointer is to the run's own state; it stays valid until the next start erases
              // the finished run, so done must use or copy it before another read of the net
              // begins.
              done(&r.state);
          });
}

}  // namespace tarvo::regions
