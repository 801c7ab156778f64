#pragma once

#include <string>

#include "core/radio_image.h"
#include "files/channel_csv.h"

namespace tarvo::channels {

// The programmed channels of the image as a channel list file, in channel order, header
// first, each channel's row from its grid cells; CR LF line ends.
std::string exportChannelCsv(const RadioImage& image, files::CsvFormat format);

}  // namespace tarvo::channels
