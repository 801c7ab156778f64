#pragma once

#include <cstdio>
#include <string>

#include "core/band.h"
#include "editors/channels/channel_csv_import.h"
#include "editors/factory_image.h"

namespace tarvo::print {

// The images the sheet tests and the sheet benchmark print. The tests check that the imports
// took (200 channels, none).

// The factory image with all 200 channels programmed through the channel list import: channel
// n receives 140.00000 + n x 12.5 kHz (VHF) for n < 100, 430.00000 + (n - 100) x 12.5 kHz
// (UHF) after, and is named "CH" and its three-digit number.
inline RadioImage fullImage() {
    std::string csv = "Channel,RX Frequency,TX Frequency,CH-Name\r\n";
    for (int n = 0; n < 200; ++n) {
        const int units = n < 100 ? 14000000 + 1250 * n : 43000000 + 1250 * (n - 100);
        char freq[16];
        std::snprintf(freq, sizeof freq, "%d.%05d", units / 100000, units % 100000);
        char name[8];
        std::snprintf(name, sizeof name, "CH%03d", n);
        csv += std::to_string(n) + "," + freq + "," + freq + "," + name + "\r\n";
    }
    RadioImage image = factoryImage();
    channels::importChannelCsv(csv, files::CsvFormat::Grid, image, startupBandLimits(),
                               Language::English);
    return image;
}

// The factory image without any programmed channel.
inline RadioImage emptyImage() {
    RadioImage image = factoryImage();
    channels::importChannelCsv("Channel,RX Frequency\r\n", files::CsvFormat::Grid, image,
                               startupBandLimits(), Language::English);
    return image;
}

}  // namespace tarvo::print
