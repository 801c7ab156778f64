#include "editors/adjust/alignment_defaults.h"

#include <cstdint>

#include "core/app_state.h"

namespace tarvo::adjust {

namespace {
using Row16 = std::array<std::uint8_t, 16>;
constexpr std::array<Row16, 10> kFactoryRows = {{
    {12, 13, 13, 13, 13, 13, 14, 15, 15, 15, 15, 15, 15, 15, 15, 15},  // TX power high, VHF
    {12, 12, 13, 13, 13, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},  // TX power high, UHF
    {6, 5, 5, 5, 5, 5, 6, 6, 7, 6, 6, 6, 7, 7, 7, 7},                  // TX power low, VHF
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},                  // TX power low, UHF
    {38, 35, 36, 37, 38, 39, 41, 43, 45, 48, 48, 48, 48, 48, 48, 48},  // squelch open, VHF
    {8, 8, 8, 5, 5, 5, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0},                  // squelch comp., VHF
    {38, 31, 32, 33, 34, 35, 36, 37, 39, 41, 41, 41, 41, 41, 41, 41},  // squelch open, UHF
    {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                  // squelch comp., UHF
    {60, 21, 16, 9, 15, 15, 15, 12, 12, 2, 2, 128, 50, 0, 0, 0},       // deviation, volume
    {1, 3, 0, 1, 7, 9, 4, 0, 0, 4, 8, 0, 0, 0, 0, 0},                  // 130-179, 400-480 MHz
}};
}  // namespace

AlignmentTable factoryAlignmentTable() {
    AlignmentTable table{};
    for (std::size_t r = 0; r < kFactoryRows.size(); ++r) {
        for (std::size_t c = 0; c < 16; ++c)
            table[r][c] = kFactoryRows[r][c];
    }
    return table;
}

void copyFactoryToWorking(const AlignmentTable& factory, AlignmentTable& working) {
    for (std::size_t r = 0; r < 16; ++r) {
        for (std::size_t c = 0; c < 16; ++c)
            working[r][c] = factory[r][c];
    }
}

void restoreFactoryAlignment(AppState& state) {
    state.factoryAlignment = factoryAlignmentTable();
    copyFactoryToWorking(state.factoryAlignment, state.workingAlignment);
}

}  // namespace tarvo::adjust
