#pragma once

#include <string_view>

#include "core/radio_image.h"

namespace tarvo::fm {

inline constexpr int kPresets = 16;
// Preset p (1..16) is block 767 + p.
int presetBlock(int preset);

struct FactoryPreset {
    int preset;
    double mhz;
    std::string_view label;
};

// The factory presets with their station labels (four or five upper-case letters).
inline constexpr FactoryPreset kFactoryPresets[] = {
    {1, 88.9, "NEWS"},    {2, 90.4, "JAZZ"},   {4, 92.3, "CLASS"},
    {6, 95.5, "ROCK"},    {8, 96.9, "TALK"},   {10, 98.3, "MUSIC"},
    {12, 103.9, "SPORT"}, {14, 100.7, "CITY"}, {16, 105.9, "TRAFF"},
};

// Writes the factory presets into blocks 768..783; the other presets are empty.
void Fm_Defaults(RadioImage& image);

}  // namespace tarvo::fm
