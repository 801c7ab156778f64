#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The channel table as comma-separated text on the command line:
//   tarvo-cli export-csv IMAGE.dat CHANNELS.csv [--format grid|common] [--lang zh|en]
//   tarvo-cli import-csv CHANNELS.csv IMAGE.dat [--format grid|common] [--lang zh|en]
//                        [--allow-empty]
namespace tarvo::cli {

// The help text of the two commands.
extern const char* const kCsvHelp;

// Runs export-csv or import-csv when the command line names one of them and returns its exit
// status (0 done, 1 a file could not be read or written, a row was refused or an import held
// no channel without --allow-empty, 2 a wrong command line); nothing when the command is
// another one.
std::optional<int> runCsvCommand(const std::vector<std::string>& args, std::istream& in,
                                 std::ostream& out, std::ostream& err);

}  // namespace tarvo::cli
