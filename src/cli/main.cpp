// tarvo-cli: the headless companion of the programming application, for scripted use.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_args.h"
#include "cli/cli_common.h"
#include "cli/cli_csv.h"
#include "cli/cli_diff.h"
#include "cli/cli_image.h"
#include "cli/cli_run_link.h"

#ifndef TARVO_VERSION
#define TARVO_VERSION "0"
#endif

namespace {

using namespace tarvo::cli;

const char* const kHelp =
    "Usage: tarvo-cli COMMAND [ARGUMENTS] [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  factory FILE.dat   write the factory image (the image the application starts with)\n"
    "                     to FILE.dat and say where it was written\n"
    "  show FILE.dat      load an image file, print its programmed channels (number,\n"
    "                     receive and transmit frequency, tones, name) and check every\n"
    "                     channel frequency against the start-up band limits\n"
    "                     (130-179 MHz and 400-520 MHz)\n"
    "  diff A.dat B.dat   list the channel fields, FM presets and settings that differ,\n"
    "                     then every other byte that differs (two .adj files: the\n"
    "                     alignment values and limits, then every other cell)\n"
    "  identify           wake the radio and print its model, serial number, firmware\n"
    "                     version and band limits (--json: one JSON object, with the port)\n"
    "  read OUT.dat       read the whole radio (or one --region) into OUT.dat; the target is\n"
    "                     checked before the radio is woken and written only when the read\n"
    "                     completed; a region read changes only that region of an existing\n"
    "                     file. With several radios each file is named after the radio's\n"
    "                     serial number (OUT-<serial>.dat); radios whose names come out\n"
    "                     alike get their port added (OUT-<serial>-COM2.dat).\n"
    "  write IN.dat       write IN.dat to the whole radio (or one --region), after checking\n"
    "                     every channel against the band limits the radio reports (every\n"
    "                     channel outside them is named and nothing is written)\n"
    "  export-csv IMAGE.dat CHANNELS.csv, import-csv CHANNELS.csv IMAGE.dat\n"
    "                     the channel table as CSV (see tarvo-cli export-csv --help); a list\n"
    "                     without any channel is imported only with --allow-empty\n"
    "\n"
    "Options:\n"
    "  --slot N           the port slot COM1..COM12 (N = 1..12) the radio is on; see the\n"
    "                     README for how slots map to devices\n"
    "  --device PATH      the serial device the radio is on (/dev/ttyUSB0, /dev/pts/5)\n"
    "                     Without either, the slots are tried from 8 down to 1 and the\n"
    "                     first that opens is used, as the application does. read and write\n"
    "                     take several --slot (or several --device) to program a fleet at\n"
    "                     once; a table of port, model, serial, result and time follows.\n"
    "  --region R         read or write only one editor's region, through that editor's own\n"
    "                     exchange: channels, options, fm, dtmf, 2tone, 5tone, adjust.\n"
    "                     adjust: the frequency limits, kept in an adjustment file (.adj) as\n"
    "                     the adjustment editor saves it; a read changes only the limits row\n"
    "                     of an existing file, a write first reads the radio (the bytes of\n"
    "                     its own it must get back)\n"
    "  --verify           write: read the radio (or the region) back and compare everything\n"
    "                     written\n"
    "  --backup DIR       write: first read the whole radio into DIR/<serial>-<time>.dat\n"
    "                     (with --region adjust also its limits into .adj beside it);\n"
    "                     a backup never replaces a file (a name that is taken gets -1,\n"
    "                     -2, ...); nothing is written when the backup fails\n"
    "  --json             identify: print one JSON object\n"
    "  --lang zh|en       language of the messages (default: en)\n"
    "  --version          print the version\n"
    "  --help             show this text\n"
    "\n"
    "Progress goes to stderr: a percentage line rewritten in place on a terminal, otherwise a\n"
    "line every 10 %, ending at 100 % on success. Every radio error names the port.\n"
    "\n"
    "Exit status: 0 success; 1 a radio or file failure (with several radios: any of them);\n"
    "2 a usage error; 3 'show' found a channel outside the band limits, or 'diff' found the\n"
    "files different.\n";

constexpr std::array<std::string_view, 1> kOneFile{"FILE.dat"};
constexpr std::array<std::string_view, 1> kOutFile{"OUT.dat"};
constexpr std::array<std::string_view, 1> kInFile{"IN.dat"};
constexpr std::array<std::string_view, 2> kTwoFiles{"A.dat", "B.dat"};

// Every command: what it takes, and what runs it.
struct Command {
    CommandSyntax syntax;
    int (*run)(int argc, char** argv, const Invocation& invocation);
};

const std::array<Command, 6> kCommands{{
    {{"factory", kOneFile, 0, 0},
     [](int, char**, const Invocation& i) {
         return runFactory(i.files[0], i.options, std::cout, std::cerr);
     }},
    {{"show", kOneFile, 0, 0},
     [](int, char**, const Invocation& i) {
         return runShow(i.files[0], i.options, std::cout, std::cerr);
     }},
    {{"diff", kTwoFiles, 0, 0},
     [](int, char**, const Invocation& i) {
         return runDiff(i.files[0], i.files[1], i.options, std::cout, std::cerr);
     }},
    {{"identify", {}, kTakesRadio | kTakesJson, 1}, runLinkCommand},
    {{"read", kOutFile, kTakesRadio | kTakesRegion | kTakesReport, 64}, runLinkCommand},
    {{"write", kInFile,
      kTakesRadio | kTakesRegion | kTakesVerify | kTakesBackup | kTakesValues | kTakesReport, 64},
     runLinkCommand},
}};

}  // namespace

int main(int argc, char** argv) {
    // The channel CSV commands read their own command line.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (auto code = runCsvCommand(args, std::cin, std::cout, std::cerr)) return *code;
    std::vector<CommandSyntax> syntaxes;
    for (const auto& c : kCommands)
        syntaxes.push_back(c.syntax);
    ParseOutcome parsed = parseCommandLine(args, syntaxes);
    switch (parsed.kind) {
        case ParseOutcome::Kind::Help:
            std::cout << kHelp;
            return kExitOk;
        case ParseOutcome::Kind::Version:
            std::cout << "tarvo-cli " << TARVO_VERSION << "\n";
            return kExitOk;
        case ParseOutcome::Kind::UsageError:
            std::cerr << "tarvo-cli: " << printable(parsed.error) << " (see tarvo-cli --help)\n";
            return kExitUsage;
        case ParseOutcome::Kind::Run:
            break;
    }
    Invocation& inv = parsed.invocation;
    inv.options.terminal = ::isatty(STDERR_FILENO) != 0;
    for (const auto& c : kCommands) {
        if (c.syntax.name == inv.command) return c.run(argc, argv, inv);
    }
    return kExitUsage;
}
