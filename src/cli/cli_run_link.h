#pragma once

#include "cli/cli_args.h"

namespace tarvo::cli {

// Runs identify, read or write on the real serial ports in an event loop and returns the
// exit status.
int runLinkCommand(int argc, char** argv, const Invocation& invocation);

}  // namespace tarvo::cli
