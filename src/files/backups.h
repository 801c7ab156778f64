#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "files/safe_file.h"

// Backups of what the radio held: every read from a radio, and what every write replaces,
// kept as ordinary image (or adjustment) files in one folder. A backup is named by the
// radio's serial number, the time and the region: T08R20--240115--0001-20261213-101500.dat,
// ...-fm.dat for an editor's region, .adj for the frequency limits. A backup never replaces
// a file.
namespace tarvo::files {

// The backups folder of the user: $XDG_DATA_HOME/tarvo-cps/backups, by default
// ~/.local/share/tarvo-cps/backups.
std::filesystem::path defaultBackupFolder();

// A file name part made of a radio's serial number as the status line shows it: only letters,
// digits, '-' and '_' ("unknown" when nothing is left).
std::string serialForFileName(std::string_view serial);

// "20261213-101500": a local date and time as backup names carry it.
std::string backupTime(std::time_t when);

// <serial>-<time>[-<region>]<suffix>; `region` empty for the whole radio.
std::string backupName(std::string_view serial, std::string_view time, std::string_view region,
                       std::string_view suffix);

// Saves `text` as a new file of that name in `folder` (made when missing); when the name is
// taken, -1, -2, ... is added. The path written, or why not.
NewFileResult saveBackup(const std::filesystem::path& folder, const std::string& name,
                         const std::string& text);

// A backup found in the folder, by its name.
struct Backup {
    std::filesystem::path file;
    std::string serial;  // as in the name
    std::string time;    // "20261213-101500"
};
// The backups in `folder`, newest first (files whose names are not a backup's are left out).
std::vector<Backup> listBackups(const std::filesystem::path& folder);

// Removes the backups older than `days` days before `now`, never the newest backup of a serial
// number. The files removed.
std::vector<std::filesystem::path> pruneBackups(const std::filesystem::path& folder, int days,
                                                std::time_t now);

}  // namespace tarvo::files
