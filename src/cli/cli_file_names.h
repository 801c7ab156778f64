#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace tarvo::cli {

// A file name part made of a radio's serial number: only letters, digits, '-' and '_'
// ("unknown" when nothing is left).
std::string serialForFileName(const std::string& serial);
// A file name part naming a port as messages name it: "COM8 (/dev/pts/3)" -> "COM8",
// "/dev/ttyUSB0" -> "ttyUSB0", "/dev/pts/3" -> "pts_3".
std::string portForFileName(const std::string& port);

// The names of the files one run of the command line writes, shared by every radio of a
// fleet, so that no file written in the run replaces another one written in the same run:
// radios whose names come out alike (the same serial number, blank serial numbers, serial
// numbers that clean up alike) get their port added to the name.
class RunFileNames {
public:
    // `time`: the run's local date and time, as backup names carry it ("20240115-093000").
    explicit RunFileNames(std::string time) : time_(std::move(time)) {}
    const std::string& time() const { return time_; }

    // The file a read of several radios writes for the radio with `serial` on `port`:
    // radio.dat -> radio-<serial>.dat, or radio-<serial>-COM2.dat when a radio of this run has
    // that name already.
    std::filesystem::path readFile(const std::filesystem::path& file, const std::string& serial,
                                   const std::string& port);
    // The name, without suffix, of the backup files of the radio with `serial` on `port`:
    // <folder>/<serial>-<time>, or <folder>/<serial>-<time>-COM2 when it is taken.
    std::filesystem::path backupStem(const std::filesystem::path& folder, const std::string& serial,
                                     const std::string& port);

private:
    std::filesystem::path claim(const std::filesystem::path& folder, const std::string& base,
                                const std::string& suffix, const std::string& port);

    std::string time_;
    std::set<std::string> claimed_;
};

}  // namespace tarvo::cli
