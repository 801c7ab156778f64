// The backups folder: names, saves that never replace a file, the list, and the pruning that
// keeps the newest backup of every radio.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "files/backups.h"
#include "temp_dir.h"

namespace tarvo::files {
namespace {

// Setting tm_isdst to -1 lets mktime decide whether summer time applies, so the hour stays the one
// given.
std::time_t at(int year, int month, int day, int hour = 12) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST(Backups, NamesCarryTheSerialTheTimeAndTheRegion) {
    const struct {
        const char* serial;
        const char* region;
        const char* suffix;
        const char* name;
    } cases[] = {
        {"T08R20--240115--0001", "", ".dat", "T08R20--240115--0001-20261213-101500.dat"},
        {"T08R20--240115--0001", "fm", ".dat", "T08R20--240115--0001-20261213-101500-fm.dat"},
        {" A/B  ", "", ".adj", "A_B-20261213-101500.adj"},
        {"", "", ".dat", "unknown-20261213-101500.dat"},
    };
    // The serial is trimmed and its slash becomes an underscore, an empty serial becomes
    // "unknown", and a region follows the time after a hyphen.
    for (const auto& c : cases)
        EXPECT_EQ(backupName(c.serial, "20261213-101500", c.region, c.suffix), c.name);
    EXPECT_EQ(backupTime(at(2026, 12, 13, 10)).substr(0, 11), "20261213-10");
}

TEST(Backups, ASaveNeverReplacesAFileAndTheListIsNewestFirst) {
    TempDir dir;
    const auto folder = dir.file("backups");  // made by the first save
    const auto first = saveBackup(folder, "S1-20261201-080000.dat", "one");
    const auto second = saveBackup(folder, "S1-20261201-080000.dat", "two");
    ASSERT_FALSE(first.error);
    ASSERT_FALSE(second.error);
    EXPECT_EQ(first.path.filename(), "S1-20261201-080000.dat");
    // The second save under a taken name gets "-1" before the suffix; the first file still holds
    // "one".
    EXPECT_EQ(second.path.filename(), "S1-20261201-080000-1.dat");
    ASSERT_FALSE(saveBackup(folder, "S2-20261205-090000-fm.dat", "three").error);
    dir.write("backups/notes.txt", "not a backup");

    const auto list = listBackups(folder);
    // The text file does not match the backup name pattern, so it is left out. The rest are
    // ordered by their times, newest first.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].serial, "S2");
    EXPECT_EQ(list[0].time, "20261205-090000");
    EXPECT_EQ(list[1].serial, "S1");
    EXPECT_EQ(dir.read("backups/S1-20261201-080000.dat"), "one");
}

TEST(Backups, PruningRemovesOldBackupsButNeverTheNewestOfARadio) {
    TempDir dir;
    const auto folder = dir.path();
    for (const char* name : {"OLD-20240101-080000.dat",    // old, but its newest
                             "S1-20240101-080000.dat",     // old
                             "S1-20240102-080000-fm.dat",  // old
                             "S1-20261201-080000.dat",     // recent, the newest
                             "S2-20261101-080000.adj"})    // recent
        ASSERT_FALSE(saveBackup(folder, name, "x").error);
    // With 365 days before 2026-12-13 as the cutoff, the three 2024 files are old. OLD keeps its
    // only backup because it is that radio's newest. Both old S1 files go, the one with the fm
    // region too, because S1 has a newer backup.
    const auto removed = pruneBackups(folder, 365, at(2026, 12, 13));
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder / "S1-20240101-080000.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "S1-20240102-080000-fm.dat"));
    for (const char* kept :
         {"OLD-20240101-080000.dat", "S1-20261201-080000.dat", "S2-20261101-080000.adj"})
        EXPECT_TRUE(std::filesystem::exists(folder / kept)) << kept;
}

TEST(Backups, TheFolderFollowsTheUsersDataFolder) {
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before != nullptr ? before : "";
    // With XDG_DATA_HOME set, the folder sits under it; once it is unset, the folder falls back to
    // HOME's .local/share.
    setenv("XDG_DATA_HOME", "/data/u", 1);
    EXPECT_EQ(defaultBackupFolder(), std::filesystem::path("/data/u/tarvo-cps/backups"));
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    EXPECT_EQ(defaultBackupFolder(), std::filesystem::path(home != nullptr ? home : ".") /
                                         ".local/share/tarvo-cps/backups");
    // A variable that was not set before stays unset, as the unsetenv above left it.
    if (before != nullptr) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace tarvo::files
