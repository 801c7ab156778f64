#include "editors/signalling/five_tone_defaults.h"

#include <cstdint>

#include "core/five_tone.h"

namespace tarvo::signalling {

void fiveToneStandardDefaults(RadioImage& image) {
    for (int s = 0; s < kFiveToneStandards; ++s) {
        std::uint8_t period = 5;  // 70 ms
        switch (s) {
            case 0:
                period = 8;
                break;  // CCIR1 100 ms
            case 9:
                period = 2;
                break;  // EEA 40 ms
            case 10:
                period = 1;
                break;  // EIA 30 ms
            case 11:
                period = 8;
                break;  // EURO 100 ms
            case 14:
                period = 2;
                break;  // MODAT 40 ms
            default:
                break;
        }
        const int block = kFiveToneStandardFirstBlock + s;
        image.set(block, 0, period);
        image.set(block, 1, 10);  // group call "A"
        image.set(block, 2, 14);  // repeat "E"
    }
}

void fiveToneDefaults(RadioImage& image) {
    buildToneTables(image);
    fiveToneStandardDefaults(image);
    for (int b = kFiveToneEncodeFirstBlock; b <= kFiveToneSettingsBlock; ++b) {
        image.fillBlock(b, 0xFF);
    }
    // Code 1: 12345 34567 56789, standard CCIR1; code 15: 23456 45678 67890, standard MODAT.
    image.setBlock(kFiveToneEncodeFirstBlock + 0, {1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0});
    image.setBlock(kFiveToneEncodeFirstBlock + 14,
                   {2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14});
    // 200 ms before each frame, no first-tone extension, decode CCIR1, frame 1 a call frame,
    // frames 2 and 3 display frames, reset time 6000 ms.
    image.set(kFiveToneSettingsBlock, 0, 20);
    image.set(kFiveToneSettingsBlock, 1, 20);
    image.set(kFiveToneSettingsBlock, 2, 20);
    image.set(kFiveToneSettingsBlock, 3, 0);
    image.set(kFiveToneSettingsBlock, 8, 0);
    image.set(kFiveToneSettingsBlock, 9, 1);
    image.set(kFiveToneSettingsBlock, 10, 6);
    image.set(kFiveToneSettingsBlock, 11, 59);
}

}  // namespace tarvo::signalling
