#pragma once

#include <ostream>
#include <string>

#include "cli/cli_common.h"
#include "core/band.h"
#include "core/radio_image.h"

namespace tarvo::cli {

// The programmed channels of an image as a table, and the band-limit check against limits.
std::string channelTable(const RadioImage& image);
std::string bandCheckReport(const RadioImage& image, const BandLimits& limits, Language language);

// The commands on image files: results on `out`, messages on `err`; the exit status.
int runFactory(const std::string& file, const Options& options, std::ostream& out,
               std::ostream& err);
int runShow(const std::string& file, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace tarvo::cli
