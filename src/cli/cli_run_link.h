#pragma once

#include <string>

#include "cli/cli_common.h"

namespace tarvo::cli {

// Runs identify, read or write on the real serial ports in an event loop and returns the
// exit status.
int runLinkCommand(int argc, char** argv, const std::string& command, const std::string& file,
                   const Options& options);

}  // namespace tarvo::cli
