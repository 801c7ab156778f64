/*
 * Builds backup file names from a radio's serial, a local timestamp and an optional region, writes
 * backups as new files in a folder, finds them again and removes old ones. listBackups parses
 * names back into serial and time with one regex and sorts them newest first; pruneBackups relies
 * on that order, keeping the first entry it meets for each serial. The "yyyymmdd-hhmmss" text
 * written by backupTime is the format that the regex and timeOf read back, so the three must
 * change together.
 */
#include "files/backups.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <regex>
#include <system_error>

#include "core/text_number.h"

namespace tarvo::files {

namespace fs = std::filesystem;

fs::path defaultBackupFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    fs::path base;
    // An empty XDG_DATA_HOME counts as unset; without HOME as well the base becomes
    // ./.local/share.
    if (data != nullptr && *data != '\0') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home != nullptr ? home : ".") / ".local" / "share";
    }
    return base / "tarvo-cps" / "backups";
}

std::string serialForFileName(std::string_view serial) {
    std::string out;
    for (const char c : trimmed(serial)) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || c == '-' || c == '_';
        // Each other byte becomes '_', so "A B/1" gives "A_B_1".
        out += plain ? c : '_';
    }
    return out.empty() ? "unknown" : out;
}

std::string backupTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    // The format yields 15 characters, well inside the 32-byte buffer.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::string backupName(std::string_view serial, std::string_view time, std::string_view region,
                       std::string_view suffix) {
    std::string name = serialForFileName(serial) + "-" + std::string(time);
    if (!region.empty()) name += "-" + std::string(region);
    return name + std::string(suffix);
}

NewFileResult saveBackup(const fs::path& folder, const std::string& name, const std::string& text) {
    std::error_code ec;
    // A failure to make the folder is not reported here; the write that follows fails instead and
    // reports it.
    fs::create_directories(folder, ec);
    return writeNewFile(folder / name, text);
}

namespace {

// <serial>-<yyyymmdd>-<hhmmss>[-<region>][-<n>].dat|.adj
const std::regex& backupPattern() {
    // The serial group is greedy and backtracks, so a serial that itself contains '-' still
    // parses, with the time taken as the 8-digit, 6-digit pair nearest the end.
    static const std::regex pattern(R"(^(.+)-(\d{8}-\d{6})(-[A-Za-z0-9]+)?(-\d+)?\.(dat|adj)$)");
    return pattern;
}

// The time of a name, as a calendar time of the local zone.
std::time_t timeOf(const std::string& time) {
    std::tm t{};
    // Offsets follow "yyyymmdd-hhmmss": year at 0, month at 4, day at 6, the '-' at 8 skipped,
    // then hour, minute and second at 9, 11 and 13.
    t.tm_year = std::stoi(time.substr(0, 4)) - 1900;
    t.tm_mon = std::stoi(time.substr(4, 2)) - 1;
    t.tm_mday = std::stoi(time.substr(6, 2));
    t.tm_hour = std::stoi(time.substr(9, 2));
    t.tm_min = std::stoi(time.substr(11, 2));
    t.tm_sec = std::stoi(time.substr(13, 2));
    // -1 lets mktime decide whether daylight saving applied at that local time.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

}  // namespace

std::vector<Backup> listBackups(const fs::path& folder) {
    std::vector<Backup> found;
    std::error_code ec;
    // An error opening or advancing the folder ends the scan, keeping what was found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        std::smatch m;
        if (!std::regex_match(name, m, backupPattern())) continue;
        found.push_back({it->path(), m[1].str(), m[2].str()});
    }
    std::sort(found.begin(), found.end(), [](const Backup& a, const Backup& b) {
        // Times compare as text, which orders them by time because every field is fixed width and
        // most significant first; equal times fall back to the path, descending.
        return a.time != b.time ? a.time > b.time : a.file > b.file;
    });
    return found;
}

std::vector<fs::path> pruneBackups(const fs::path& folder, int days, std::time_t now) {
    std::vector<fs::path> removed;
    std::map<std::string, bool> newestKept;
    // Each day counts as 86400 seconds, e.g. 30 days puts the cutoff 2592000 seconds before now.
    const std::time_t oldest = now - static_cast<std::time_t>(days) * 24 * 60 * 60;
    // Newest first: the first backup of each serial is its newest, and stays.
    for (const Backup& b : listBackups(folder)) {
        // operator[] inserts false for a serial not seen yet, so the first backup of each serial,
        // its newest, is marked and kept whatever its age.
        if (!newestKept[b.serial]) {
            newestKept[b.serial] = true;
            continue;
        }
        // Backups at or after the cutoff stay; only strictly older ones go.
        if (timeOf(b.time) >= oldest) continue;
        std::error_code ec;
        // A file that could not be removed is left out of the list returned.
        if (fs::remove(b.file, ec)) removed.push_back(b.file);
    }
    return removed;
}

}  // namespace tarvo::files
