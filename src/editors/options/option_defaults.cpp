/*
 * Writes the factory option settings into a radio image. Options are addressed by offset:
 * optionBlock and optionByte split an offset into a block after map::kOptionFirstBlock and a byte
 * within it. Opt_Defaults applies, in order, the list settings' factory values, the reserved
 * bytes, 0xFF over offsets 192..255 and then the texts and code groups over them, and finally the
 * two band blocks and their companion blocks.
 */
#include "editors/options/option_defaults.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/address_map.h"
#include "editors/options/option_lists.h"

namespace tarvo::options {

int optionBlock(int offset) {
    // Sixteen option bytes per block: offset 37 is byte 5 of the third option block.
    return map::kOptionFirstBlock + offset / 16;
}
int optionByte(int offset) {
    return offset % 16;
}

namespace {

void setOption(RadioImage& image, int offset, std::uint8_t value) {
    image.set(optionBlock(offset), optionByte(offset), value);
}

// The reserved bytes that receive a value (the list settings take theirs from their table).
constexpr std::pair<int, std::uint8_t> kReservedDefaults[] = {
    {1, 2},
    {3, 0},
    {7, 0},
    {10, 0},
    {11, 0},
    {12, 0},
    {13, 0},
    {20, 0},
    {21, 0},
    {24, 0},
    {36, 0},
    {37, 0},
    {38, 0},
    {39, 0},
    {40, 0},
    {44, 0},
    {132, 31},
    {133, 1},
};

void setText(RadioImage& image, int offset, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // One byte per char of the text, with no terminator written.
        setOption(image, offset + static_cast<int>(i), static_cast<std::uint8_t>(text[i]));
    }
}

void setCodes(RadioImage& image, int offset, std::initializer_list<std::uint8_t> codes) {
    int k = offset;
    for (std::uint8_t c : codes)
        setOption(image, k++, c);
}

// Band A: 136.02500 MHz, offset digits 0 1 0 6 5 5; band B: 470.62500 MHz, 0 0 1 6 2 5.
constexpr std::array<std::uint8_t, 16> kBandAFrequency = {1, 3, 6, 0, 2, 5, 0, 0,
                                                          0, 1, 0, 6, 5, 5, 0, 0};
constexpr std::array<std::uint8_t, 16> kBandBFrequency = {4, 7, 0, 6, 2, 5, 0, 0,
                                                          0, 0, 1, 6, 2, 5, 0, 0};

}  // namespace

void Opt_Defaults(RadioImage& image, DefaultsMode mode) {
    if (mode == DefaultsMode::Startup) {
        // Only at startup are offsets 0..191 cleared; in any other mode, bytes that no table entry
        // sets keep their values.
        for (int k = 0; k <= 191; ++k)
            setOption(image, k, 0);
    }
    for (const ListSetting& s : kListSettingTable) {
        // List settings marked kNoDefault keep whatever byte is already there.
        if (s.factory != kNoDefault) setOption(image, s.offset, static_cast<std::uint8_t>(s.factory));
    }
    for (const auto& [offset, value] : kReservedDefaults)
        setOption(image, offset, value);
    for (int k = 192; k <= 255; ++k)
        setOption(image, k, 0xFF);
    setText(image, 192, "WELCOM");
    setText(image, 198, "KR4470");
    setCodes(image, 208, {8, 0, 8, 0, 8});
    setCodes(image, 224, {1, 2, 3, 4, 5});
    setCodes(image, 240, {9, 8, 7, 6, 5});

    image.setBlock(map::kVfoFirstBlock + 0, kBandAFrequency);
    image.setBlock(map::kVfoFirstBlock + 2, kBandBFrequency);
    for (int byte = 0; byte < 12; ++byte) {
        // Bytes 0..11 of the two companion blocks are cleared; bytes 12..15 are left as they are.
        image.set(map::kVfoFirstBlock + 1, byte, 0);
        image.set(map::kVfoFirstBlock + 3, byte, 0);
    }
    // Band B signal code "15".
    image.set(map::kVfoFirstBlock + 3, 4, 14);
}

}  // namespace tarvo::options
