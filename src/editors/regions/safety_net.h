#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/app_state.h"
#include "editors/compare/differences.h"
#include "editors/regions/region.h"
#include "editors/regions/region_io.h"
#include "link/exchange_engine.h"
#include "link/transfer.h"

namespace tarvo::regions {

// The application's safety net around every exchange of its windows, as the settings say:
// - every completed read is also kept in the backups folder (the image as the read left it,
//   or the limits as an adjustment file);
// - before every write, what the radio holds of the region about to be written is read and
//   kept there first; when that read or that save fails nothing is written, and the message
//   says why;
// - after every write the region is read back and compared with what was sent; a difference or
//   a failed read back is a failure (never the completion message), and the differences are
//   listed.
// Its own reads run on ports and states of their own; the window shows their progress and is
// busy meanwhile.
class SafetyNet {
public:
    struct Services {
        link::LinkServices& link;
        // The local time now (backup names).
        std::function<std::time_t()> now;
        // Lists the differences of a write that the read back found, after the warning.
        std::function<void(const compare::Differences&)> showDifferences;
    };

    SafetyNet(AppState& state, Services services);
    ~SafetyNet();
    SafetyNet(const SafetyNet&) = delete;
    SafetyNet& operator=(const SafetyNet&) = delete;

    // Puts the exchange of a window that reads and writes `region` under the net.
    void guard(link::Transfer& transfer, Region region);

    // The backups folder in force: the settings', or the user's data folder.
    std::filesystem::path folder() const;

    // Removes the backups older than the settings' age, never the newest of a radio.
    void prune();

    // Reads the whole radio into a state of the net's own (the open image and the editors stay
    // as they are), for a comparison: `progress` gets the percentage as the read goes on,
    // `done` the state read (kept as a backup like every read), or nothing when the read
    // failed (after the message that says why).
    void readRadio(std::function<void(int percent)> progress,
                   std::function<void(const AppState* read)> done);
    // A read of the net's own runs.
    bool reading() const;

private:
    struct Run;
    // Starts a read of the net's own, made by `make` on the run's state; `progress` sees its
    // view as it changes, `done` its end (also when it could not start).
    void start(const std::function<RegionTransfer(AppState&)>& make,
               std::function<void(const link::TransferView&)> progress,
               std::function<void(Run&, bool ok)> done);
    // Shows `message` with, after it, what the net's own read said last (why it failed).
    void fail(const BilingualMessage& message, const Run& run);
    void keepRead(Region region);
    void backUpBefore(link::Transfer& window, Region region, std::function<void(bool)> proceed);
    void readBack(link::Transfer& window, Region region, std::function<void(bool)> report);
    // Saves what `read` holds of the region as a backup; false (with the message) when it
    // cannot.
    bool save(const AppState& read, Region region, const BilingualMessage* failure);

    AppState& state_;
    Services services_;
    std::vector<std::unique_ptr<Run>> runs_;
};

}  // namespace tarvo::regions
