/*
 * Builds the command line's help texts from two constant tables: one description per command,
 * keyed by the command's name, and one per option, tagged with a bit mask of the commands that
 * take it. commandLineHelp joins every entry of both tables in table order. commandHelp keeps only
 * the entry whose name equals the CommandSyntax's name and the options whose flag shares a bit
 * with its options mask. Both end with the exit status paragraph. The progress paragraph is always
 * in the whole help, but in one command's help only when that command takes a radio.
 */
#include "cli/cli_help.h"

#include <string_view>

namespace tarvo::cli {

namespace {

// A command's description; commandHelp shows it only for the command whose name equals `name`
// exactly.
struct HelpEntry {
    std::string_view name;
    const char* text;  // lines indented as the help lists them
};

// Every command: its first line names it with its arguments, as the help lists them.
constexpr HelpEntry kCommandTexts[] = {
    {"factory",
     "  factory FILE.dat   write the factory image (the image the application starts with)\n"
     "                     to FILE.dat and say where it was written\n"},
    {"show",
     "  show FILE.dat      load an image file, print its programmed channels (number,\n"
     "                     receive and transmit frequency, tones, name) and check every\n"
     "                     channel frequency against the start-up band limits\n"
     "                     (130-179 MHz and 400-520 MHz)\n"},
    {"diff",
     "  diff A.dat B.dat   list the channel fields, FM presets and settings that differ,\n"
     "                     then every other byte that differs (two .adj files: the\n"
     "                     alignment values and limits, then every other cell)\n"},
    {"identify",
     "  identify           wake the radio and print its model, serial number, firmware\n"
     "                     version and band limits (--json: one JSON object, with the port)\n"},
    {"read",
     "  read OUT.dat       read the whole radio (or one --region) into OUT.dat; the target is\n"
     "                     checked before the radio is woken and written only when the read\n"
     "                     completed; a region read changes only that region of an existing\n"
     "                     file. With several radios each file is named after the radio's\n"
     "                     serial number (OUT-<serial>.dat); radios whose names come out\n"
     "                     alike get their port added (OUT-<serial>-COM2.dat).\n"},
    {"write",
     "  write IN.dat       write IN.dat to the whole radio (or one --region), after checking\n"
     "                     every channel against the band limits the radio reports (every\n"
     "                     channel outside them is named and nothing is written)\n"},
    {"export-csv",
     "  export-csv IMAGE.dat CHANNELS.csv, import-csv CHANNELS.csv IMAGE.dat\n"
     "                     the channel table as CSV (see tarvo-cli export-csv --help); a list\n"
     "                     without any channel is imported only with --allow-empty\n"},
    {"export-pdf",
     "  export-pdf IMAGE.dat OUT.pdf\n"
     "                     the channel sheet as PDF, as the application prints it, without a\n"
     "                     display (see tarvo-cli export-pdf --help)\n"},
};

// An option's description and the commands that show it. Besides 0 (every command), ~0u marks an
// option listed only in the whole help, never under a single command.
struct OptionHelp {
    unsigned flag;  // the commands that take it; 0: every command
    const char* text;
};

constexpr OptionHelp kOptionTexts[] = {
    {kTakesRadio,
     "  --slot N           the port slot COM1..COM12 (N = 1..12) the radio is on; see the\n"
     "                     README for how slots map to devices\n"
     "  --device PATH      the serial device the radio is on (/dev/ttyUSB0, /dev/pts/5)\n"
     "                     Without either, the slots are tried from 8 down to 1 and the\n"
     "                     first that opens is used, as the application does. read and write\n"
     "                     take several --slot (or several --device) to program a fleet at\n"
     "                     once; a table of port, model, serial, result and time follows.\n"},
    {kTakesRegion,
     "  --region R         read or write only one editor's region, through that editor's own\n"
     "                     exchange: channels, options, fm, dtmf, 2tone, 5tone, adjust.\n"
     "                     adjust: the frequency limits, kept in an adjustment file (.adj) as\n"
     "                     the adjustment editor saves it; a read changes only the limits row\n"
     "                     of an existing file, a write first reads the radio (the bytes of\n"
     "                     its own it must get back)\n"},
    {kTakesVerify,
     "  --verify           write: read the radio (or the region) back and compare everything\n"
     "                     written\n"},
    {kTakesBackup,
     "  --backup DIR       write: first read the whole radio into DIR/<serial>-<time>.dat\n"
     "                     (with --region adjust also its limits into .adj beside it);\n"
     "                     a backup never replaces a file (a name that is taken gets -1,\n"
     "                     -2, ...); nothing is written when the backup fails\n"},
    {kTakesValues,
     "  --per-radio VALUES.csv\n"
     "                     write: each radio's own ANI, PTT-ID codes and power-on message,\n"
     "                     a row a radio (columns serial, port, ani, ptt_begin, ptt_end,\n"
     "                     message_1, message_2), found by serial number or, when the row's\n"
     "                     serial is blank, by port; checked by the options editor's rules\n"
     "                     before any radio is woken (a refused value writes no radio); a\n"
     "                     radio without a row fails alone and is not written\n"},
    {kTakesReport,
     "  --report FILE.csv|FILE.json\n"
     "                     read, write: a report with a row a radio (port, model, serial,\n"
     "                     firmware, result, start, end, verify, backup, values, sha256,\n"
     "                     file), written also when radios failed\n"},
    {kTakesJson, "  --json             identify: print one JSON object\n"},
    {0, "  --lang zh|en       language of the messages (default: en)\n"},
    {~0u, "  --version          print the version\n"},
    {0, "  --help             show this text (after a command: that command's help)\n"},
};

// Printed in the whole help, and in a command's help only when the command takes kTakesRadio.
const char* const kProgress =
    "Progress goes to stderr: a percentage line rewritten in place on a terminal, otherwise a\n"
    "line every 10 %, ending at 100 % on success. Every radio error names the port.\n";

// Ends both the whole help and every command's help.
const char* const kExitStatus =
    "Exit status: 0 success; 1 a radio or file failure (with several radios: any of them);\n"
    "2 a usage error; 3 'show' found a channel outside the band limits, or 'diff' found the\n"
    "files different.\n";

}  // namespace

std::string commandLineHelp() {
    // Sections in order: commands, options, progress, exit status, each after a blank line.
    std::string out = "Usage: tarvo-cli COMMAND [ARGUMENTS] [OPTIONS]\n\nCommands:\n";
    for (const HelpEntry& c : kCommandTexts)
        out += c.text;
    out += "\nOptions:\n";
    for (const OptionHelp& o : kOptionTexts)
        out += o.text;
    return out + "\n" + kProgress + "\n" + kExitStatus;
}

std::string commandHelp(const CommandSyntax& command) {
    // The usage line is the command's name followed by its file arguments: a command named "read"
    // with the one file "OUT.dat" gives "Usage: tarvo-cli read OUT.dat [OPTIONS]".
    std::string out = "Usage: tarvo-cli " + std::string(command.name);
    for (const std::string_view file : command.files) {
        out += ' ';
        out += file;
    }
    out += " [OPTIONS]\n\n";
    // The whole table is searched, not only up to the first match.
    for (const HelpEntry& c : kCommandTexts) {
        if (c.name == command.name) out += c.text;
    }
    out += "\nOptions:\n";
    for (const OptionHelp& o : kOptionTexts) {
        // flag 0 is always shown; ~0u is excluded by name, because it shares a bit with every
        // non-empty mask and would otherwise show everywhere; any other flag is shown when it has
        // a bit in common with the command's options.
        if (o.flag == 0 || (o.flag != ~0u && (o.flag & command.options) != 0)) out += o.text;
    }
    if (command.options & kTakesRadio) out += std::string("\n") + kProgress;
    return out + "\n" + kExitStatus;
}

}  // namespace tarvo::cli
