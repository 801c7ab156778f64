#pragma once

#include <string_view>

#include "core/radio_image.h"
#include "editors/fm/fm_preset.h"

namespace tarvo::fm {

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

// Every byte of blocks 768..783 becomes 0: 16 empty presets (the Clear button).
void Fm_Clear(RadioImage& image);

}  // namespace tarvo::fm
