#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_common.h"

namespace tarvo::cli {

// Which options a command takes, besides --lang (every command takes it).
enum OptionFlag : unsigned {
    kTakesRadio = 1u << 0,   // --slot, --device
    kTakesRegion = 1u << 1,  // --region
    kTakesJson = 1u << 2,    // --json
    kTakesVerify = 1u << 3,  // --verify
    kTakesBackup = 1u << 4,  // --backup DIR
    kTakesValues = 1u << 5,  // --per-radio VALUES.csv
    kTakesReport = 1u << 6,  // --report FILE.csv|FILE.json
};

// One command of the command line: its name, the file names it takes (in order, as the help
// names them), the options it takes and how many radios at once.
struct CommandSyntax {
    std::string_view name;
    std::span<const std::string_view> files;
    unsigned options = 0;
    int maxRadios = 0;
};

// A command line that parsed: the command, its file names and the options.
struct Invocation {
    std::string command;
    std::vector<std::string> files;
    Options options;
};

struct ParseOutcome {
    enum class Kind { Run, Help, Version, UsageError };
    Kind kind = Kind::UsageError;
    // Help: the command named before or after --help, if any (its own help).
    Invocation invocation;
    // UsageError: what is wrong, one line without the program name.
    std::string error;
};

// The command word of a command line: the first argument that is neither an option nor an
// option's value; empty when there is none.
std::string commandWord(const std::vector<std::string>& args);

// Parses the arguments after the program name against the commands. Options may stand
// before or after the command and its files.
ParseOutcome parseCommandLine(const std::vector<std::string>& args,
                              std::span<const CommandSyntax> commands);

}  // namespace tarvo::cli
