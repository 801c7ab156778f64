#include "editors/five_tone/five_tone_defaults.h"

#include <cstdint>

#include "core/five_tone.h"
#include "editors/five_tone/five_tone_layout.h"

namespace tarvo::signalling {

using namespace five_tone;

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
        const int block = kStandardFirstBlock + s;
        image.set(block, standard_byte::kPeriod, period);
        image.set(block, standard_byte::kGroupCall, 10);  // "A"
        image.set(block, standard_byte::kRepeat, 14);     // "E"
    }
}

void fiveToneDefaults(RadioImage& image) {
    buildToneTables(image);
    fiveToneStandardDefaults(image);
    for (int b = codeBlock(1); b <= kSettingsBlock; ++b) {
        image.fillBlock(b, 0xFF);
    }
    // Code 1: 12345 34567 56789, standard CCIR1; code 15: 23456 45678 67890, standard MODAT.
    image.setBlock(codeBlock(1), {1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0});
    image.setBlock(codeBlock(15), {2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14});
    // 200 ms before each frame, no first-tone extension, decode CCIR1, frame 1 a call frame,
    // frames 2 and 3 display frames, reset time 6000 ms.
    image.set(kSettingsBlock, settings_byte::kDelay1, 20);
    image.set(kSettingsBlock, settings_byte::kDelay2, 20);
    image.set(kSettingsBlock, settings_byte::kDelay3, 20);
    image.set(kSettingsBlock, settings_byte::kExtension, 0);
    image.set(kSettingsBlock, settings_byte::kDecodeStd, 0);
    image.set(kSettingsBlock, settings_byte::kCallFrames, 1);
    image.set(kSettingsBlock, settings_byte::kDisplayFrames, 6);
    image.set(kSettingsBlock, settings_byte::kResetTime, 59);
}

}  // namespace tarvo::signalling
