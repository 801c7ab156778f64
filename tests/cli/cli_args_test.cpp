/*
 * Tests the command-line front end against a three-command table. It covers parsing into a usage
 * error, a run, help or version; each command's own help text; the escaping of text before it is
 * printed; the show command's refusal of an adjustment file; and progress output. Progress is
 * checked as one rewritten terminal line, as a log of lines, and as a board with a line per radio.
 * Usage errors are checked by their start only, so a message may carry more detail after it.
 */
#include <gtest/gtest.h>

#include <array>

#include "cli/cli_args.h"
#include "cli/cli_help.h"
#include "cli/cli_image.h"
#include "cli/cli_progress.h"

namespace tarvo::cli {
namespace {

// show takes one file and no options, identify takes no file and only a radio and --json, and
// write takes one file and the widest set of options; parsing and help are judged against this
// table.
constexpr std::array<std::string_view, 1> kFile{"FILE.dat"};
const std::vector<CommandSyntax> kCommands{
    {"show", kFile, 0, 0},
    {"identify", {}, kTakesRadio | kTakesJson, 1},
    {"write", kFile,
     kTakesRadio | kTakesRegion | kTakesVerify | kTakesBackup | kTakesValues | kTakesReport, 64},
};

ParseOutcome parse(std::vector<std::string> args) {
    return parseCommandLine(args, kCommands);
}

// A radio is named by --slot 1..12 or by --device, never both. identify takes one radio; write
// takes several, but not the same slot twice, which the message names as COM3.
TEST(CliArgs, UsageErrorsAreOneLineSayingWhat) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"show", "a.dat", "--bogus"}, "unknown option --bogus"},
        {{"show"}, "show takes FILE.dat"},
        {{"identify", "x.dat"}, "identify takes no file name"},
        {{"identify", "--slot"}, "--slot needs a value"},
        {{"identify", "--slot", "3x"}, "--slot takes a port slot from 1 to 12, not '3x'"},
        {{"identify", "--slot", "13"}, "--slot takes a port slot from 1 to 12, not '13'"},
        {{"identify", "--slot", "-1"}, "--slot takes a port slot from 1 to 12, not '-1'"},
        {{"identify", "--device", ""}, "--device takes a device path, not an empty text"},
        {{"identify", "--device="}, "--device takes a device path, not an empty text"},
        {{"identify", "--slot", "3", "--device", "/dev/ttyUSB0"},
         "--slot and --device cannot be used together"},
        {{"identify", "--slot", "3", "--slot", "4"}, "identify takes one radio"},
        {{"write", "a.dat", "--slot", "3", "--slot", "3"}, "COM3 is named twice"},
        {{"show", "a.dat", "--slot", "3"}, "show does not take --slot"},
        {{"show", "a.dat", "--json"}, "show does not take --json"},
        {{"write", "a.dat", "--region", "foo"}, "--region takes channels, options"},
        {{"write", "a.dat", "--verify=1"}, "--verify takes no value"},
        {{"show", "a.dat", "--lang", "fr"}, "--lang takes zh or en, not 'fr'"},
        {{"write", "a.dat", "--report", "r.txt"}, "--report takes a file ending in .csv or .json"},
        {{"write", "a.dat", "--per-radio="}, "--per-radio takes a CSV file"},
        {{"write", "a.dat", "--per-radio", "v.csv", "--region", "channels"},
         "--per-radio sets values of the options region"},
        {{"identify", "--report", "r.csv"}, "identify does not take --report"},
    };
    for (const auto& c : cases) {
        const ParseOutcome r = parse(c.args);
        EXPECT_EQ(r.kind, ParseOutcome::Kind::UsageError) << c.error;
        // rfind at position 0 is a prefix test, so the error must begin with the expected text;
        // the next check keeps it to one line.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

// --lang comes before the command and still applies. --slot works both as --slot=2 and as --slot
// 12, each adding a port with an empty second field, in the order given.
TEST(CliArgs, ACommandLineThatParses) {
    const ParseOutcome r = parse({"--lang", "zh", "write", "in.dat", "--slot=2", "--slot", "12",
                                  "--region", "5tone", "--verify", "--backup", "b"});
    ASSERT_EQ(r.kind, ParseOutcome::Kind::Run) << r.error;
    const Invocation& i = r.invocation;
    EXPECT_EQ(i.command, "write");
    EXPECT_EQ(i.files, std::vector<std::string>{"in.dat"});
    EXPECT_EQ(i.options.language, Language::Chinese);
    EXPECT_EQ(i.options.radios, (std::vector<RadioPort>{{2, {}}, {12, {}}}));
    EXPECT_EQ(i.options.region, Region::FiveTone);
    EXPECT_TRUE(i.options.verify);
    EXPECT_EQ(i.options.backupDir, "b");
    // --version alone is its own outcome, with no command.
    EXPECT_EQ(parse({"--version"}).kind, ParseOutcome::Kind::Version);
    // With --per-radio the region must be options, and the report's ending matches in any case, so
    // job.JSON is taken.
    const ParseOutcome jobs = parse({"write", "in.dat", "--per-radio", "units.csv", "--region",
                                     "options", "--report=job.JSON"});
    ASSERT_EQ(jobs.kind, ParseOutcome::Kind::Run) << jobs.error;
    EXPECT_EQ(jobs.invocation.options.perRadio, "units.csv");
    EXPECT_EQ(jobs.invocation.options.report, "job.JSON");
}

// --help anywhere asks for help: the command's own when one is named, before or after it.
TEST(CliArgs, EveryCommandHasItsOwnHelp) {
    const struct {
        std::vector<std::string> args;
        const char* command;
    } cases[] = {
        {{"--help"}, ""},
        {{"show", "--help"}, "show"},
        {{"--slot", "3", "-h", "identify"}, "identify"},
        {{"write", "a.dat", "--bogus", "--help"}, "write"},
        {{"frobnicate", "--help"}, ""},
    };
    // Even an unknown option beside a named command, or an unknown command, gives help rather than
    // a usage error; with an unknown command the help is the general one, so the command is empty.
    for (const auto& c : cases) {
        const ParseOutcome r = parse(c.args);
        EXPECT_EQ(r.kind, ParseOutcome::Kind::Help);
        EXPECT_EQ(r.invocation.command, c.command);
    }
    // Each command's help names it and lists only the options it takes.
    const std::string identify = commandHelp(kCommands[1]);
    const std::string write = commandHelp(kCommands[2]);
    // Each command's help starts with its usage line, and write's names its file argument.
    EXPECT_EQ(identify.rfind("Usage: tarvo-cli identify [OPTIONS]\n", 0), 0u) << identify;
    EXPECT_EQ(write.rfind("Usage: tarvo-cli write FILE.dat [OPTIONS]\n", 0), 0u) << write;
    for (const char* option : {"--json", "--slot", "--lang", "--help"})
        EXPECT_NE(identify.find(option), std::string::npos) << option;
    // --version belongs to the whole program, so identify's help leaves it out while
    // commandLineHelp lists it.
    for (const char* option : {"--verify", "--per-radio", "--report", "--region", "--version"})
        EXPECT_EQ(identify.find(option), std::string::npos) << option;
    for (const char* option : {"--verify", "--backup", "--per-radio", "--report", "--region"})
        EXPECT_NE(write.find(option), std::string::npos) << option;
    // show takes no radio options, so its help has no --slot.
    EXPECT_EQ(commandHelp(kCommands[0]).find("--slot"), std::string::npos);
    // The whole help lists every option.
    for (const char* option : {"--json", "--per-radio", "--report", "--version"})
        EXPECT_NE(commandLineHelp().find(option), std::string::npos) << option;
}

TEST(CliText, ControlBytesAndAByteOrderMarkAreShownEscaped) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain 145.000", "plain 145.000"},
        {"信道 12", "信道 12"},
        {"\xEF\xBB\xBF"
         "12",
         "\\uFEFF12"},
        {"a\x1b[2Jb", "a\\x1B[2Jb"},
        {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
        {"\x7f", "\\x7F"},
        {"\xC2\x85", "\\u0085"},
        {"bad \xFF\xFE utf8", "bad \\xFF\\xFE utf8"},
        {"cut \xE4\xBF", "cut \\xE4\\xBF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printable(c.in), c.out) << c.in;
}

// An adjustment file is not taken for an image file that ends early: show says what it is and
// which commands take it, as a usage error.
TEST(CliShow, AnAdjustmentFileIsNamedWithTheCommandsThatTakeIt) {
    // The .adj ending in either case is refused with kExitUsage, nothing on standard output and a
    // single line on the error stream.
    for (const std::string name : {"limits.adj", "LIMITS.ADJ"}) {
        SCOPED_TRACE(name);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runShow(name, {}, out, err), kExitUsage);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "tarvo-cli: '" + name +
                                 "' is an adjustment file: show lists the channels of an image "
                                 "file (.dat); an adjustment file is compared by diff A.adj B.adj "
                                 "and exchanged with the radio by read and write --region adjust "
                                 "(see tarvo-cli --help)\n");
    }
}

// A log gets a line at 0, then one only when the tens digit changes (3, 9 and 15 add none), plus
// the closing line. A terminal gets each update as \r, the text and erase-to-end-of-line, with a
// newline only at the finish, so its only newline is its last character.
TEST(CliProgress, ATerminalGetsOneRewrittenLineALogALineATenth) {
    std::ostringstream log;
    ProgressLine piped(log, false);
    std::ostringstream tty;
    ProgressLine terminal(tty, true);
    for (int p : {0, 3, 9, 10, 15, 55, 99}) {
        piped.update(p, "Reading");
        terminal.update(p, "Reading");
    }
    piped.finish(true, "Done");
    terminal.finish(true, "Done");
    EXPECT_EQ(log.str(), "0% Reading\n10% Reading\n55% Reading\n99% Reading\n100% Done\n");
    EXPECT_EQ(tty.str().find('\n'), tty.str().size() - 1);
    EXPECT_NE(tty.str().find("\r100% Done\x1b[K\n"), std::string::npos);

    // A message in the middle of a terminal's progress starts a line of its own.
    std::ostringstream broken;
    ProgressLine b(broken, true);
    b.update(20, "Reading");
    b.interrupt();
    broken << "No answer\n";
    b.update(30, "Reading");
    EXPECT_EQ(broken.str(), "\r20% Reading\x1b[K\nNo answer\n\r30% Reading\x1b[K");

    // A transfer whose bar reached 100 % before its closing text still ends with that text.
    std::ostringstream full;
    // The closing text appears once at 100% even though the bar already stood at 100 before it.
    ProgressLine region(full, false);
    region.update(80, "Reading 4 Data Block");
    region.update(100, "Reading 5 Data Block");
    region.update(100, "Read FM Radio parameters in gear. ");
    region.finish(true, "Read FM Radio parameters in gear. ");
    EXPECT_EQ(full.str(),
              "80% Reading 4 Data Block\n100% Reading 5 Data Block\n"
              "100% Read FM Radio parameters in gear. \n");

    std::ostringstream failed;
    ProgressLine f(failed, false);
    f.update(40, "Writing");
    // A failed finish adds nothing to a log.
    f.finish(false, "fault");
    EXPECT_EQ(failed.str(), "40% Writing\n");
}

// Each row is one line that starts with \r and ends with erase and a newline; a row not yet
// updated shows its name alone. A change moves the cursor up one line per row (\x1b[2A for two)
// and redraws every row, and a failed row reads failed.
TEST(CliProgress, ABoardRedrawsOneLinePerRadioInPlace) {
    std::ostringstream tty;
    ProgressBoard board(tty, {"COM1", "COM2"});
    ProgressBoard::Row one(board, 0);
    ProgressBoard::Row two(board, 1);
    one.update(10, "Writing");
    const std::string first = tty.str();
    EXPECT_EQ(first, "\rCOM1: 10% Writing\x1b[K\n\rCOM2: \x1b[K\n");
    two.finish(false, "fault");
    EXPECT_EQ(tty.str().substr(first.size()),
              "\x1b[2A\rCOM1: 10% Writing\x1b[K\n\rCOM2: failed\x1b[K\n");
}

}  // namespace
}  // namespace tarvo::cli
