// Where each difference between two images shows in the application: the editor, and in the
// channel and FM grids the row, so that the comparison list can open it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/address_map.h"
#include "core/freq_codec.h"
#include "editors/compare/differences.h"
#include "editors/factory_image.h"

namespace tarvo::compare {
namespace {

// Each case changes one thing in a copy of the factory image. Every difference found must carry
// the expected place, an editor and, for channels and FM, a row. Changes to the block just past
// the channels must carry no place at all.
TEST(Differences, EachNamesTheEditorAndRowThatShowIt) {
    const struct {
        const char* what;
        std::function<void(RadioImage&)> change;
        std::optional<Place> place;
    } cases[] = {
        {"a channel's frequency", [](RadioImage& i) { Freq_Encode(i, "146.5", 5, 0); },
         Place{EditorId::Channels, 5}},
        {"a channel's name bytes no cell shows", [](RadioImage& i) { i.set(256 + 7, 9, 0x41); },
         Place{EditorId::Channels, 7}},
        {"an FM preset", [](RadioImage& i) { i.set(map::kFmFirstBlock + 2, 0, 0x09); },
         Place{EditorId::Fm, 2}},
        {"an option setting", [](RadioImage& i) { i.set(map::kOptionFirstBlock, 0, 0x03); },
         Place{EditorId::Options}},
        {"a 5-tone tone table", [](RadioImage& i) { i.set(map::kFiveToneTableFirstBlock, 3, 0); },
         Place{EditorId::FiveTone}},
        {"a DTMF code", [](RadioImage& i) { i.set(map::kDtmfFirstBlock, 0, 0x05); },
         Place{EditorId::Dtmf}},
        {"a 2-tone setting", [](RadioImage& i) { i.set(map::kTwoToneFirstBlock, 0, 0x07); },
         Place{EditorId::TwoTone}},
        {"the unused channel area", [](RadioImage& i) { i.set(map::kChannelCount, 0, 0x00); },
         std::nullopt},
    };
    const RadioImage factory = factoryImage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so the differences come only from that case's change.
        RadioImage changed = factory;
        c.change(changed);
        const Differences found = imageDifferences(factory, changed);
        ASSERT_FALSE(found.empty());
        // Every difference found is checked, not just the first, so a change that also touches
        // another area would fail here.
        for (const Difference& d : found)
            EXPECT_EQ(d.place, c.place) << d.text;
    }
    // Identical images give no differences at all.
    EXPECT_TRUE(imageDifferences(factory, factory).empty());
}

}  // namespace
}  // namespace tarvo::compare
