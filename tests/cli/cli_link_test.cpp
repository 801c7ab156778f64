/*
 * Tests the command-line radio commands (identify, read, write, and write with verify or backup)
 * against a simulated radio driven by a fake clock. Each test builds a CliFixture, starts a job
 * with startIdentify, startRead or startWrite on the fixture's setup, then steps the clock until
 * the job finishes. It checks the exit code, the text on out and err, the files left on disk and
 * the radio's event log. Faults passed to the fixture make the radio silent, drop acknowledgements
 * or data, or change its identity, so every error path runs deterministically. The save-target
 * checks are also run through the CSV and factory commands.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

#include "cli/cli_csv.h"
#include "cli/cli_image.h"
#include "cli/cli_link.h"
#include "cli/cli_progress.h"
#include "cli_files.h"
#include "core/freq_codec.h"
#include "editors/factory_image.h"
#include "files/image_file.h"
#include "radio_fixture.h"
#include "temp_dir.h"

namespace tarvo::cli {
namespace {

using Kind = link::VirtualRadio::Event::Kind;

// Pairs the simulated radio with captured output streams; the language starts as English so
// expected strings match unless a test sets it again.
struct CliFixture : link::test::RadioFixture {
    explicit CliFixture(link::RadioFaults faults = {}) : RadioFixture(faults) {
        state.language = Language::English;
    }
    std::ostringstream out;
    std::ostringstream err;
    // Progress goes to err, so progress lines are checked with has() like any other error text.
    ProgressLine progress{err, false};

    // The time source captures this, so the fixture must outlive any job started from this setup.
    RadioSetup setup() {
        return {state, services, {out, err}, progress, "COM1", [this] { return clock.nowMs(); }};
    }
    // Steps simulated time until the job says it is finished, failing the test if 600000 ms pass
    // first; the exit code is returned either way.
    int run(const std::unique_ptr<LinkJob>& job) {
        EXPECT_TRUE(clock.runUntil([&] { return job->finished(); }, 600'000));
        return job->exitCode();
    }
    // True once the radio logged any event, a wake-up included; wroteAnything counts only write
    // frames, so a backup read alone leaves it false.
    bool radioTouched() const { return !radio.log().empty(); }
    bool wroteAnything() const { return !addresses(Kind::WriteFrame).empty(); }
    bool has(const std::string& text) const { return err.str().find(text) != std::string::npos; }
};

// Plain labels, not the status bar's padded captions.
TEST(CliLink, IdentifyPrintsTheRadio) {
    const struct {
        Language language;
        const char* expected;
    } cases[] = {
        {Language::English,
         "Model: TV-8R2\nSerial: T08R20--240115--0001\nFirmware: 01.02.0.3\n"
         "Band A: 136-174 MHz\nBand B: 400-480 MHz\n"},
        {Language::Chinese,
         "机型: TV-8R2\n序列号: T08R20--240115--0001\n固件版本: 01.02.0.3\n"
         "A 段: 136-174 MHz\nB 段: 400-480 MHz\n"},
    };
    for (const auto& c : cases) {
        CliFixture f;
        f.state.language = c.language;
        // false asks for plain text; IdentifyAsJson passes true for the JSON form.
        EXPECT_EQ(f.run(startIdentify(f.setup(), false)), 0);
        EXPECT_EQ(f.out.str(), c.expected);
    }
}

TEST(CliLink, IdentifyAsJson) {
    CliFixture f;
    EXPECT_EQ(f.run(startIdentify(f.setup(), true)), 0);
    // The JSON ends with the port name given in setup, "COM1".
    EXPECT_EQ(f.out.str(),
              "{\"model\":\"TV-8R2\",\"serial\":\"T08R20--240115--0001\",\"version\":\"01.02.0.3\","
              "\"bandA\":{\"lower\":136,\"upper\":174},\"bandB\":{\"lower\":400,\"upper\":480},"
              "\"port\":\"COM1\"}\n");
}

// Every radio error names the port, and says why a port could not be opened; in Chinese
// through the application's own message, with the system's reason.
TEST(CliLink, RadioErrorsNameThePortAndWhy) {
    struct Case {
        const char* what;
        const char* command;
        int slot;       // the slot the command opens
        bool holdPort;  // another port holds COM1
        // The radio gives no answer at all.
        bool silent;
        const char* expected;
        Language language = Language::English;
    };
    const Case cases[] = {
        {"missing, identify", "identify", 2, false, false, "COM2 does not exist"},
        {"missing, read", "read", 2, false, false, "COM2 does not exist"},
        {"missing, write", "write", 2, false, false, "COM2 does not exist"},
        {"busy, read", "read", 1, true, false, "COM1 is in use"},
        {"busy, write", "write", 1, true, false, "COM1 is in use"},
        {"silent, identify", "identify", 1, false, true, "COM1: Communication fault."},
        {"silent, read", "read", 1, false, true, "COM1: Communication fault."},
        {"missing, Chinese", "read", 2, false, false,
         "通讯端口打开错误，请正确设置通讯端口 ！ COM2 does not exist", Language::Chinese},
        {"silent write, Chinese", "write", 1, false, true, "COM1：未写入任何数据；对讲机未改变",
         Language::Chinese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The input file exists, so a write case fails on the port and not on a missing file.
        ASSERT_FALSE(files::saveImageFile(factoryImage(), dir.file("in.dat")));
        CliFixture f({.silent = c.silent});
        f.state.portNumber = c.slot;
        f.state.language = c.language;
        // A second port on the same line; opening slot 1 through it leaves COM1 busy for the job.
        auto holder = f.line.createPort();
        if (c.holdPort) {
            ASSERT_TRUE(holder->open(1, {}));
        }
        const std::string command = c.command;
        auto job = command == "identify" ? startIdentify(f.setup(), false)
                   : command == "read"   ? startRead(f.setup(), {dir.file("out.dat")})
                                         : startWrite(f.setup(), {dir.file("in.dat")});
        // Every case fails with status 1, and a read leaves no out.dat behind.
        EXPECT_EQ(f.run(std::move(job)), 1);
        EXPECT_TRUE(f.has(c.expected)) << f.err.str();
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.dat")));
    }
}

TEST(CliLink, ARadioThatGoesAwayDuringARetryEndsTheCommandNamingThePort) {
    struct Case {
        const char* command;
        // Chosen so the job is still waiting when the radio is removed; the assertion below checks
        // this.
        int unpluggedAtMs;  // while the command waits to retry
    };
    for (const Case c : {Case{"read", 2'000}, Case{"identify", 5'500}}) {
        SCOPED_TRACE(c.command);
        TempDir dir;
        CliFixture f({.silent = true});
        std::unique_ptr<LinkJob> job = std::string(c.command) == "read"
                                           ? startRead(f.setup(), {dir.file("out.dat")})
                                           : startIdentify(f.setup(), false);
        f.clock.advanceMs(c.unpluggedAtMs);
        ASSERT_FALSE(job->finished());
        // Attaching nullptr to slot 1 removes the radio, so the next attempt is reported as a
        // missing port.
        f.line.attach(1, nullptr);
        EXPECT_EQ(f.run(std::move(job)), 1);
        EXPECT_TRUE(f.has("COM1 does not exist")) << f.err.str();
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.dat")));
    }
}

TEST(CliLink, ReadWritesTheFileOnlyAfterACompletedRead) {
    TempDir dir;
    {
        CliFixture f;
        // A patterned radio makes a wrong or shifted block show up in the comparison below.
        f.fillRadioPattern();
        EXPECT_EQ(f.run(startRead(f.setup(), {dir.file("radio.dat")})), 0);
        RadioImage loaded;
        ASSERT_FALSE(files::loadImageFile(dir.file("radio.dat"), loaded));
        const RadioImage radio = f.radio.image();
        for (int b = 0; b <= 787; ++b)
            EXPECT_EQ(loaded.block(b), radio.block(b)) << b;
        // Not a terminal: a line a tenth, ending at 100 %.
        EXPECT_TRUE(f.has("\n50% Reading 101 Data Block\n")) << f.err.str();
        EXPECT_TRUE(f.has("\n100% Read Data is Ok ！\n")) << f.err.str();
        // No carriage return: each progress step is a line of its own.
        EXPECT_EQ(f.err.str().find('\r'), std::string::npos);
    }
    {
        // The radio stops answering after frame 100, so every read here fails partway through.
        CliFixture f({.silentAfterFrame = 100});
        dir.write("old.dat", "old");
        EXPECT_EQ(f.run(startRead(f.setup(), {dir.file("old.dat")})), 1);
        // An existing target keeps its old contents after a failed read.
        EXPECT_EQ(dir.read("old.dat"), "old");
        EXPECT_EQ(f.run(startRead(f.setup(), {dir.file("new.dat")})), 1);
        EXPECT_FALSE(std::filesystem::exists(dir.file("new.dat")));
        // Progress never reaches 100% when the read fails.
        EXPECT_EQ(f.err.str().find("100%"), std::string::npos);
    }
}

TEST(CliLink, ReadChecksTheTargetBeforeWakingTheRadio) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    const struct {
        std::filesystem::path target;
        const char* expected;
    } cases[] = {
        {dir.file("missing") / "out.dat", "does not exist"},
        {dir.file("folder"), "is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        CliFixture f;
        EXPECT_EQ(f.run(startRead(f.setup(), {c.target})), 1);
        EXPECT_TRUE(f.has(c.expected)) << f.err.str();
        // Both targets are refused before any event reaches the radio.
        EXPECT_FALSE(f.radioTouched());
    }
}

// Every command that writes a file refuses a target it cannot write with the same message and
// exit status, before it does anything: the target stays as it was and no radio is woken. A
// file of the user's own made read-only is refused for a privileged user too.
TEST(CliSave, EveryCommandRefusesATargetItCannotWriteBeforeItStarts) {
    namespace fs = std::filesystem;
    TempDir dir;
    ASSERT_FALSE(files::saveImageFile(factoryImage(), dir.file("in.dat")));
    std::istringstream none;
    std::ostringstream ignored;
    // Produces in.csv, the source the import-csv command reads below.
    ASSERT_EQ(
        runCsvCommand({"export-csv", dir.file("in.dat").string(), dir.file("in.csv").string()},
                      none, ignored, ignored),
        0);
    dir.write("read-only.dat", "keep");
    // Mode 0444 makes the file read-only for its owner as well.
    ASSERT_EQ(::chmod(dir.file("read-only.dat").c_str(), 0444), 0);
    // A link to the read-only file must be refused with the same message, and the link itself must
    // survive.
    fs::create_symlink(dir.file("read-only.dat"), dir.file("link.dat"));
    fs::create_directory(dir.file("folder.dat"));

    using Run = std::function<int(CliFixture&, const fs::path& target)>;
    // value_or(-1) makes a command that returns no status fail the exit-code check.
    const auto csv = [](CliFixture& f, const std::string& command, const fs::path& from,
                        const fs::path& to) {
        std::istringstream in;
        return runCsvCommand({command, from.string(), to.string()}, in, f.out, f.err).value_or(-1);
    };
    const struct {
        const char* command;
        const char* what;
        Run run;
    } commands[] = {
        {"read", "the read",
         [](CliFixture& f, const fs::path& target) {
             return f.run(startRead(f.setup(), {target}));
         }},
        {"factory", "the factory image",
         [](CliFixture& f, const fs::path& target) {
             // The factory command needs no radio, so the radioTouched check holds for it
             // trivially.
             return runFactory(target.string(), {}, f.out, f.err);
         }},
        {"export-csv", "the channels",
         [&](CliFixture& f, const fs::path& target) {
             return csv(f, "export-csv", dir.file("in.dat"), target);
         }},
        {"import-csv", "the imported channels",
         [&](CliFixture& f, const fs::path& target) {
             return csv(f, "import-csv", dir.file("in.csv"), target);
         }},
    };
    const struct {
        const char* what;
        fs::path target;
        std::string problem;
    } targets[] = {
        {"a read-only file", dir.file("read-only.dat"),
         dir.file("read-only.dat").string() + " is not writable"},
        {"a link to a read-only file", dir.file("link.dat"),
         dir.file("link.dat").string() + " is not writable"},
        {"a folder", dir.file("folder.dat"), dir.file("folder.dat").string() + " is a folder"},
        {"a missing folder", dir.file("missing/out.dat"),
         "the folder " + dir.file("missing").string() + " does not exist"},
    };
    // Four commands times four targets gives 16 cases, each expected to produce exactly one line
    // of the form "cannot save <what> to <target>: <problem>" and nothing on out.
    for (const auto& c : commands) {
        for (const auto& t : targets) {
            SCOPED_TRACE(std::string(c.command) + " to " + t.what);
            CliFixture f;
            EXPECT_EQ(c.run(f, t.target), 1);
            EXPECT_EQ(f.err.str(), std::string("cannot save ") + c.what + " to " +
                                       t.target.string() + ": " + t.problem + "\n");
            EXPECT_EQ(f.out.str(), "");
            EXPECT_FALSE(f.radioTouched());
        }
    }
    // In Chinese too.
    {
        CliFixture f;
        f.state.language = Language::Chinese;
        EXPECT_EQ(f.run(startRead(f.setup(), {dir.file("missing/out.dat")})), 1);
        EXPECT_EQ(f.err.str(), "无法将读出的数据保存到 " + dir.file("missing/out.dat").string() +
                                   "：文件夹 " + dir.file("missing").string() + " 不存在\n");
    }
    // After all the attempts, nothing on disk has changed: contents, mode, link and folder are as
    // set up, and no missing folder was created.
    EXPECT_EQ(dir.read("read-only.dat"), "keep");
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("read-only.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_TRUE(fs::is_symlink(dir.file("link.dat")));
    EXPECT_TRUE(fs::is_empty(dir.file("folder.dat")));
    EXPECT_FALSE(fs::exists(dir.file("missing")));
}

// The target becomes a folder 2000 ms into the read, after the up-front target check has passed,
// so the completed read must be saved somewhere else.
TEST(CliLink, AReadThatCannotBeSavedAfterAllGoesToTheTemporaryFolder) {
    TempDir dir;
    CliFixture f;
    f.fillRadioPattern();
    auto job = startRead(f.setup(), {dir.file("out.dat")});
    f.clock.advanceMs(2'000);
    ASSERT_FALSE(job->finished());
    // The target turns into a folder while the radio is read.
    std::filesystem::create_directory(dir.file("out.dat"));
    EXPECT_EQ(f.run(std::move(job)), 1);
    const std::string err = f.err.str();
    const std::string marker = "saved to ";
    const auto at = err.find(marker);
    ASSERT_NE(at, std::string::npos) << err;
    // Takes the path between "saved to " and " instead"; for "… saved to /tmp/x.dat instead" it
    // yields /tmp/x.dat.
    const std::filesystem::path saved =
        err.substr(at + marker.size(), err.find(" instead", at) - at - marker.size());
    RadioImage loaded;
    ASSERT_FALSE(files::loadImageFile(saved, loaded)) << saved;
    EXPECT_EQ(loaded.block(100), f.radio.image().block(100));
    // The fallback file lies outside the test's folder, so it is removed here.
    std::filesystem::remove(saved);
}

TEST(CliLink, WriteSendsTheFileToTheRadio) {
    TempDir dir;
    const RadioImage image = savedImage(dir, "in.dat", 0x12);
    CliFixture f;
    EXPECT_EQ(f.run(startWrite(f.setup(), {dir.file("in.dat")})), 0);
    const RadioImage radio = f.radio.image();
    // Only blocks 0 through 783 are compared; the read test compares up to 787.
    for (int b = 0; b <= 783; ++b)
        EXPECT_EQ(radio.block(b), image.block(b)) << b;
}

TEST(CliLink, WriteRefusalNamesEveryChannelOutsideTheRadiosLimits) {
    TempDir dir;
    RadioImage image = factoryImage();
    // Inside the start-up limits but outside the radio's 400-480 and 136-174 MHz.
    Freq_Encode(image, "500", 12, 0);
    // Both frequencies are refused even though the file loads.
    Freq_Encode(image, "178", 40, 0);
    ASSERT_FALSE(files::saveImageFile(image, dir.file("in.dat")));
    CliFixture f;
    EXPECT_EQ(f.run(startWrite(f.setup(), {dir.file("in.dat")})), 1);
    // The application's own message for each, through the prompt service.
    const std::vector<std::string> expected{
        "Channel 12that Receiving or transmitting frequency  out of frequency limitation range ",
        "Channel 40that Receiving or transmitting frequency  out of frequency limitation range "};
    // The application's text is kept exactly, spacing included.
    EXPECT_EQ(f.messages(), expected);
    EXPECT_TRUE(f.has("COM1: 2 channel(s) outside")) << f.err.str();
    // The refusal comes before any write frame goes out.
    EXPECT_FALSE(f.wroteAnything());
}

// A failed write says the radio is unchanged only when no frame went out whole; otherwise it
// names the blocks that may have changed, counting every attempt of the write.
TEST(CliLink, AFailedWriteSaysWhetherTheRadioMayHaveChanged) {
    struct Case {
        const char* what;
        Region region;
        link::RadioFaults faults;
        const char* line;    // the command's own line
        const char* blocks;  // the blocks the message names; "" when the radio is unchanged
        const char* result;  // the result column
    };
    // With 16 bytes a block, as block 0 at 0x0000-0x000F shows, 100 frames cover blocks 0-99 and
    // addresses 0x0000 to 100*16-1 = 0x063F; an Options write starting at block 224 begins at
    // 224*16 = 0x0E00.
    const Case cases[] = {
        {"first frame stored, not acknowledged",
         Region::Whole,
         {.noAckForFrame = 1},
         "COM1: the write stopped after 1 of 784 frames went out",
         "0 (0x0000-0x000F)",
         "partly written (1 of 784)"},
        {"frame 100 stored, not acknowledged",
         Region::Whole,
         {.noAckForFrame = 100},
         "COM1: the write stopped after 100 of 784 frames went out",
         "0-99 (0x0000-0x063F)",
         "partly written (100 of 784)"},
        {"frames stored before the radio went silent for the retries",
         Region::Options,
         {.silentAfterFrame = 5, .silentFromWakeUp = 2},
         "COM1: the write stopped after 6 of 32 frames went out",
         "224-229 (0x0E00-0x0E5F)",
         "partly written (6 of 32)"},
        {"channel records and names, then silent",
         Region::Channels,
         {.silentAfterFrame = 5, .silentFromWakeUp = 2},
         "COM1: the write stopped after 6 of 400 frames went out",
         "0-2 (0x0000-0x002F), 256-258 (0x1000-0x102F)",
         "partly written (6 of 400)"},
        {"silent from the start",
         Region::Options,
         {.silent = true},
         "COM1: nothing was written; the radio is unchanged",
         "",
         "no answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_FALSE(files::saveImageFile(factoryImage(), dir.file("in.dat")));
        CliFixture f(c.faults);
        const auto job = startWrite(f.setup(), {dir.file("in.dat"), c.region});
        // The result column is read back from the job after it finishes, so the job is kept and
        // not moved.
        EXPECT_EQ(f.run(job), 1);
        EXPECT_TRUE(f.has(c.line)) << f.err.str();
        EXPECT_EQ(job->result().result, c.result);
        const std::string partly =
            std::string("The write did not complete and the radio is partly programmed: blocks ") +
            c.blocks + " may have changed. Write it again.";
        const auto shown = f.messages();
        // The partly-programmed message must appear exactly when the case names blocks; *c.blocks
        // != 0 is false only for "".
        EXPECT_EQ(std::find(shown.begin(), shown.end(), partly) != shown.end(), *c.blocks != 0)
            << f.err.str();
    }
}

TEST(CliLink, WriteRefusesABadFile) {
    TempDir dir;
    // The content cannot be loaded as an image, so the write stops before any radio event.
    dir.write("bad.dat", " 1 2 3 ");
    CliFixture f;
    EXPECT_EQ(f.run(startWrite(f.setup(), {dir.file("bad.dat")})), 1);
    EXPECT_TRUE(f.has("bad.dat"));
    EXPECT_FALSE(f.radioTouched());
}

}  // namespace
}  // namespace tarvo::cli

namespace tarvo::cli {
namespace {

// Builds a request with verify and an optional backup folder; the default backup is an empty path.
WriteRequest writeRequest(const std::filesystem::path& file, bool verify,
                          const std::filesystem::path& backup = {}) {
    WriteRequest r;
    r.file = file;
    r.verify = verify;
    r.backupDir = backup;
    return r;
}

TEST(CliVerify, AWriteReadBackFindsWhatTheRadioDidNotStore) {
    TempDir dir;
    savedImage(dir, "in.dat", 0x12);
    {
        CliFixture f;
        EXPECT_EQ(f.run(startWrite(f.setup(), writeRequest(dir.file("in.dat"), true))), 0);
        EXPECT_TRUE(f.has("COM1: verified")) << f.err.str();
        // Two wake-ups: one for the write, one for the read back.
        EXPECT_EQ(f.addresses(Kind::WakeUp).size(), 2u);  // write, read back
    }
    {
        // Frame 301 carries block 300; the radio acknowledges it but keeps its old bytes.
        CliFixture f({.dropDataOfFrame = 301});
        EXPECT_EQ(f.run(startWrite(f.setup(), writeRequest(dir.file("in.dat"), true))), 1);
        EXPECT_TRUE(
            f.has("COM1: verify failed at block 300, byte 0 (address 0x12C0): the radio "
                  "holds 0xFF, 0x12 was written"))
            << f.err.str();
    }
}

TEST(CliVerify, AReadBackFromAnotherRadioIsNoVerify) {
    // The device path leads to another radio once the write is done: the read back finds it
    // and the command fails, naming both radios.
    TempDir dir;
    savedImage(dir, "in.dat", 0x12);
    CliFixture f;
    const auto job = startWrite(f.setup(), writeRequest(dir.file("in.dat"), true));
    // Waits until all 784 write frames are logged, then changes the serial so the read back meets
    // a different identity.
    ASSERT_TRUE(
        f.clock.runUntil([&] { return f.addresses(Kind::WriteFrame).size() == 784u; }, 600'000));
    link::RadioIdentity other = f.radio.identity();
    other.serial3 = "0002";
    f.radio.setIdentity(other);
    EXPECT_EQ(f.run(job), 1);
    EXPECT_EQ(job->result().result, "another radio answered");
    EXPECT_EQ(f.messages().back(),
              "Another radio answered: TV-8R2 T08R20--240115--0002 01.02.0.3, not the one this "
              "began with, TV-8R2 T08R20--240115--0001 01.02.0.3. The exchange was stopped.");
    EXPECT_FALSE(f.has("verified")) << f.err.str();
    // The read back stopped at the identity.
    EXPECT_EQ(f.addresses(Kind::ReadRequest).size(), 0u);
}

// A write command wakes the radio for its write alone, so an identity with a late 51st byte
// does not meet a second wake-up.
TEST(CliLink, AWriteWakesTheRadioOnce) {
    // Every region but Adjust.
    for (Region region : {Region::Whole, Region::Channels, Region::Options, Region::Fm,
                          Region::Dtmf, Region::TwoTone, Region::FiveTone}) {
        SCOPED_TRACE(static_cast<int>(region));
        TempDir dir;
        ASSERT_FALSE(files::saveImageFile(factoryImage(), dir.file("in.dat")));
        // The radio's identity answer arrives with its last byte 60 ms late.
        CliFixture f({.identityTailMs = 60});
        EXPECT_EQ(f.run(startWrite(f.setup(), {dir.file("in.dat"), region})), 0) << f.err.str();
        // A second wake-up would run into the late byte; one wake-up per write keeps it clear.
        EXPECT_EQ(f.addresses(Kind::WakeUp).size(), 1u);
    }
}

TEST(CliBackup, TheRadioIsBackedUpBeforeItIsWritten) {
    TempDir dir;
    const RadioImage image = savedImage(dir, "in.dat", 0x12);
    std::filesystem::create_directory(dir.file("backups"));
    CliFixture f;
    f.fillRadioPattern();
    const RadioImage old = f.radio.image();
    EXPECT_EQ(
        f.run(startWrite(f.setup(), writeRequest(dir.file("in.dat"), false, dir.file("backups")))),
        0)
        << f.err.str();
    // One file, named after the serial number, holding the radio as it was.
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("backups")))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    // rfind at position 0 checks that the name starts with the serial followed by a dash.
    EXPECT_EQ(files[0].filename().string().rfind("T08R20--240115--0001-", 0), 0u) << files[0];
    RadioImage backup;
    ASSERT_FALSE(files::loadImageFile(files[0], backup));
    for (int b = 0; b <= 787; ++b)
        EXPECT_EQ(backup.block(b), old.block(b)) << b;
    // Block 300 now holds the file's bytes, so the write did happen after the backup.
    EXPECT_EQ(f.radio.image().block(300), image.block(300));
}

TEST(CliBackup, AFailedBackupWritesNothing) {
    TempDir dir;
    ASSERT_FALSE(files::saveImageFile(factoryImage(), dir.file("in.dat")));
    {
        // No such folder: refused before the radio is woken.
        CliFixture f;
        // A backup folder that does not exist is refused before the radio is woken.
        EXPECT_EQ(
            f.run(startWrite(f.setup(), writeRequest(dir.file("in.dat"), false, dir.file("none")))),
            1);
        EXPECT_TRUE(f.has("nothing was written")) << f.err.str();
        EXPECT_FALSE(f.radioTouched());
    }
    {
        // The backup read stops answering.
        std::filesystem::create_directory(dir.file("backups"));
        // The backup read stops after 50 frames, before any write.
        CliFixture f({.silentAfterFrame = 50});
        EXPECT_EQ(f.run(startWrite(f.setup(),
                                   writeRequest(dir.file("in.dat"), false, dir.file("backups")))),
                  1);
        EXPECT_TRUE(f.has("COM1: the backup read failed; nothing was written")) << f.err.str();
        EXPECT_FALSE(f.wroteAnything());
        // A failed backup leaves no partial file in the folder.
        EXPECT_TRUE(std::filesystem::is_empty(dir.file("backups")));
    }
}

}  // namespace
}  // namespace tarvo::cli
