#pragma once

#include <optional>
#include <string>

namespace tarvo {

// What the application remembers between runs (in the user's configuration folder): the port,
// the safety net's switches and the folder of the last file dialog.
struct Settings {
    // The port slot chosen last (1..12); none: the start-up search finds one.
    std::optional<int> portSlot;
    // Every completed read from a radio is also kept in the backups folder.
    bool backupReads = true;
    // Before every write, what the radio holds of the region about to be written is read and
    // kept in the backups folder; nothing is written when that fails.
    bool backupBeforeWrite = true;
    // After a write, the region is read back and compared with what was sent: for the
    // editors' own writes, and for the whole-radio write (which it makes about 18 s longer).
    bool verifyEditorWrites = true;
    bool verifyWholeWrite = true;
    // Backups older than this many days are removed at start-up, never the newest of a radio.
    int backupAgeDays = 365;
    // The folder the file dialogs start in; empty: the application's current folder.
    std::string lastFolder;
    // The backups folder; empty: the user's data folder ($XDG_DATA_HOME/tarvo-cps/backups).
    std::string backupFolder;

    friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace tarvo
