#include <gtest/gtest.h>

#include <cstdio>

#include "cli/cli_diff.h"
#include "core/freq_codec.h"
#include "editors/factory_image.h"

namespace tarvo::cli {
namespace {

TEST(CliDiff, DifferencesAreNamedNotGivenByByte) {
    const RadioImage factory = factoryImage();
    EXPECT_EQ(imageDifferences(factory, factory), "");

    RadioImage changed = factory;
    Freq_Encode(changed, "146.5", 3, 0);  // channel 3's receive frequency
    changed.fillBlock(150, 0xFF);         // channel 150 stays empty: no line
    Freq_Encode(changed, "440", 20, 0);   // channel 20 becomes programmed
    changed.set(660, 2, static_cast<std::uint8_t>(changed.get(660, 2) ^ 0x01));  // DTMF
    EXPECT_EQ(imageDifferences(factory, changed),
              "Channel 3 RX Frequency: 400.02500 -> 146.50000\n"
              "Channel 20: empty -> programmed\n"
              "DTMF settings: 1 byte differs, first at block 660 byte 2 (0xFF -> 0xFE)\n");
    EXPECT_EQ(imageDifferences(changed, factory).substr(0, 48),
              "Channel 3 RX Frequency: 146.50000 -> 400.02500\nC");
}

}  // namespace
}  // namespace tarvo::cli
