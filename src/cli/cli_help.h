#pragma once

#include <span>
#include <string>

#include "cli/cli_args.h"

// The help of the command line: the whole of it (tarvo-cli --help) and each command's own
// (tarvo-cli read --help), made from the same pieces: each command's description, and each
// option's with the commands that take it.
namespace tarvo::cli {

std::string commandLineHelp();
// The command's usage line, its description and only the options it takes.
std::string commandHelp(const CommandSyntax& command);

}  // namespace tarvo::cli
