#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "cli/cli_common.h"
#include "cli/cli_file_names.h"
#include "cli/cli_progress.h"
#include "cli/cli_radio_values.h"
#include "core/app_state.h"
#include "link/exchange_engine.h"

namespace tarvo::cli {

// The output streams of a job: results on `out`, progress and messages on `err`.
struct JobStreams {
    std::ostream& out;
    std::ostream& err;
};

// Everything a radio command needs about its one radio.
struct RadioSetup {
    AppState& state;
    link::LinkServices& services;
    JobStreams streams;
    ProgressSink& progress;
    // How messages name the port: "COM1", "COM8 (/dev/pts/3)", "/dev/ttyUSB0".
    std::string port;
    // Milliseconds on the clock the exchanges run on (the fleet table's time column).
    std::function<std::int64_t()> nowMs = [] { return std::int64_t{0}; };
    // The names of the files the run writes, shared by every radio of a fleet; none: the job
    // is the only one of its run.
    RunFileNames* fileNames = nullptr;
    // How the command line named the radio (the key of its per-radio values when its serial
    // number is blank); none: by the slot the state's port number gives.
    RadioPort named = {};
};

// What became of one radio: the fleet table's row, and the job report's.
struct RadioResult {
    std::string port;
    std::string model;
    std::string serial;
    std::string firmware;
    std::string result;        // "ok", or in a few words why not
    std::string file;          // the file(s) the radio's data went to: a fleet read's, the backups
    std::string backup;        // the backup file(s) among them
    std::string verify;        // "passed", "failed", or blank when the write was not read back
    std::string values;        // the per-radio values it got: "ani=101 message_1=UNIT"
    std::string sha256;        // of the memory image sent or read (see imageDigest), when it was
    std::int64_t startMs = 0;  // on the clock of RadioSetup::nowMs
    std::int64_t ms = 0;       // how long the job took
    bool ok = false;
};

// A command that talks to the radio. It runs on the event loop of whoever drives it (the
// application's loop, or a virtual clock in tests) and says when it has finished.
class LinkJob {
public:
    explicit LinkJob(RadioSetup setup);
    virtual ~LinkJob() = default;
    LinkJob(const LinkJob&) = delete;
    LinkJob& operator=(const LinkJob&) = delete;

    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }
    const RadioResult& result() const { return result_; }
    // Called once, when the job has finished.
    std::function<void()> onFinished;

protected:
    void succeed();
    // Ends the job with exit status 1; `why` is the table's result column.
    void fail(std::string why);
    // A message line on the error stream, made safe for a terminal.
    void say(const std::string& line);
    // The text of a message line in the job's language.
    bool zh() const { return state_.language == Language::Chinese; }
    std::string pick(std::string chinese, std::string english) const {
        return zh() ? std::move(chinese) : std::move(english);
    }
    // The radio's identity, once it answered.
    void noteIdentity(const RadioStatus& radio);
    // A file the radio's data went to (the fleet table's file column).
    void noteFile(const std::filesystem::path& file);
    // What the report says besides: a backup file, the read back, the values, the digest.
    RadioResult& report() { return result_; }
    // The names of the files the run writes.
    RunFileNames& fileNames() { return setup_.fileNames ? *setup_.fileNames : ownFileNames_; }

    RadioSetup setup_;
    AppState& state_;

private:
    void finish(int exitCode);
    bool finished_ = false;
    int exitCode_ = kExitFailure;
    RadioResult result_;
    std::int64_t startedMs_ = 0;
    RunFileNames ownFileNames_;
};

// Wakes the radio and prints its identity (model, serial number, version, band limits), as
// labelled lines or as one JSON object.
std::unique_ptr<LinkJob> startIdentify(RadioSetup setup, bool json);

struct ReadRequest {
    std::filesystem::path file;
    Region region = Region::Whole;
    // Several radios at once: each radio's file carries its serial number
    // (radio.dat -> radio-T08R20--240115--0001.dat).
    bool nameAfterSerial = false;
};
// Checks that the file can be written, reads the radio (or one region of it, into the image
// the file already holds) and, only when the read completed, saves the file. When the save
// fails after all, the data goes to the temporary folder and the message says where.
std::unique_ptr<LinkJob> startRead(RadioSetup setup, ReadRequest request);

struct WriteRequest {
    std::filesystem::path file;
    Region region = Region::Whole;
    bool verify = false;
    std::filesystem::path backupDir = {};  // empty: no backup
    // Each radio's own values, checked whole before any radio is woken; none: every radio
    // gets the image as it is. Needs the whole radio or the options region.
    const RadioValuesTable* values = nullptr;
};
// Loads the image file, identifies the radio (its band limits are the ones the channels are
// checked against: every channel outside them is named and nothing is written), applies the
// radio's own values when there are any (a radio without a row is not written), backs the
// radio up when asked, writes the whole radio or one region, and reads it back to compare
// when asked.
std::unique_ptr<LinkJob> startWrite(RadioSetup setup, WriteRequest request);

// Whether a write of the region carries the per-radio values (the options area).
bool regionTakesRadioValues(Region region);

// The SHA-256 (64 hexadecimal digits) of what a job sent or read: the whole memory image, or
// for the adjustment region the text of its adjustment file.
std::string imageDigest(Region region, const AppState& state);
std::string imageDigest(const RadioImage& image);

// Message boxes become lines on a stream; a progress line on the same stream is ended first.
class StreamPrompt : public PromptService {
public:
    explicit StreamPrompt(std::ostream& stream, ProgressSink* progress = nullptr)
        : stream_(stream), progress_(progress) {}
    void show(const PromptMessage& message) override;

private:
    std::ostream& stream_;
    ProgressSink* progress_;
};

}  // namespace tarvo::cli
