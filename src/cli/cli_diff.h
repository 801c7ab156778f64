#pragma once

#include <ostream>
#include <string>

#include "cli/cli_common.h"

namespace tarvo::cli {

// Two image files, or two adjustment files (".adj"): the differences to `out`, a line each as
// compare::imageDifferences / alignmentDifferences name them, and the exit
// status 0 when the files are the same, kExitDiffers when they differ.
int runDiff(const std::string& first, const std::string& second, const Options& options,
            std::ostream& out, std::ostream& err);

}  // namespace tarvo::cli
