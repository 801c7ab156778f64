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
    transfer.readDone = [this, region] { keepRead(region); };
    transfer.writeGuard.before = [this, &transfer, region](std::function<void(bool)> proceed) {
        backUpBefore(transfer, region, std::move(proceed));
    };
    transfer.writeGuard.after = [this, &transfer, region](std::function<void(bool)> report) {
        readBack(transfer, region, std::move(report));
    };
}

bool SafetyNet::save(const AppState& read, Region region, const BilingualMessage* failure) {
    const bool whole = region == Region::Whole || keptInAdjustFile(region);
    const std::string name =
        files::backupName(read.status.serial, files::backupTime(services_.now()),
                          whole ? "" : regionName(region), regionFileSuffix(region));
    const files::NewFileResult saved =
        files::saveBackup(folder(), name, regionFileText(region, read));
    if (!saved.error) return true;
    const Language l = state_.language;
    state_.prompt().show(
        {failure->icon, failure->title.str(l), failure->text.str(l) + saved.error->message(l)});
    return false;
}

void SafetyNet::keepRead(Region region) {
    if (state_.settings.backupReads) save(state_, region, &texts::kReadNotKept);
}

void SafetyNet::backUpBefore(link::Transfer& window, Region region,
                             std::function<void(bool)> proceed) {
    if (!state_.settings.backupBeforeWrite) {
        proceed(true);
        return;
    }
    // Runs whose exchanges are over go now (never from inside their own callbacks).
    std::erase_if(runs_, [](const auto& r) { return r->over; });
    auto run = std::make_unique<Run>(state_);
    Run& r = *run;
    runs_.push_back(std::move(run));
    r.read = makeReader(r.state, services_.link, region);
    link::Transfer& read = *r.read.transfer;
    const Language l = state_.language;
    read.changed = [&window, &read, l] {
        if (read.view().progressVisible)
            window.showGuard(read.view().percent, texts::kBackingUp.str(l));
    };
    read.finished = [this, &r, region, proceed](bool ok) {
        r.over = true;
        if (!ok) {
            state_.show(texts::kBackupReadFailed);
            proceed(false);
            return;
        }
        proceed(save(r.state, region, &texts::kBackupNotSaved));
    };
    r.read.start();
    if (!read.busy() && !r.over) {
        // The port did not open (the reader's message went to its own state).
        r.over = true;
        state_.show(texts::kBackupReadFailed);
        proceed(false);
    }
}

void SafetyNet::readBack(link::Transfer& window, Region region, std::function<void(bool)> report) {
    const bool wanted = region == Region::Whole ? state_.settings.verifyWholeWrite
                                                : state_.settings.verifyEditorWrites;
    if (!wanted) {
        report(true);
        return;
    }
    std::erase_if(runs_, [](const auto& r) { return r->over; });
    auto run = std::make_unique<Run>(state_);
    Run& r = *run;
    runs_.push_back(std::move(run));
    r.read = makeReadBack(r.state, services_.link, region);
    link::Transfer& read = *r.read.transfer;
    const Language l = state_.language;
    read.changed = [&window, &read, l] {
        if (read.view().progressVisible)
            window.showGuard(read.view().percent, texts::kReadingBack.str(l));
    };
    read.finished = [this, &r, &window, region, report, l](bool ok) {
        r.over = true;
        if (!ok) {
            window.showGuard(0, texts::kVerifyFault.str(l));
            state_.show(texts::kReadBackFailed);
            report(false);
            return;
        }
        const compare::Differences found = writeDifferences(region, window, r.state);
        if (found.empty()) {
            report(true);
            return;
        }
        window.showGuard(0, texts::kVerifyFault.str(l));
        state_.show(texts::kVerifyFailed);
        if (services_.showDifferences) services_.showDifferences(found);
        report(false);
    };
    r.read.start();
    if (!read.busy() && !r.over) {
        r.over = true;
        window.showGuard(0, texts::kVerifyFault.str(l));
        state_.show(texts::kReadBackFailed);
        report(false);
    }
}

}  // namespace tarvo::regions
