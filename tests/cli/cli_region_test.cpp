#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "cli/cli_link.h"
#include "cli/cli_progress.h"
#include "core/five_tone.h"
#include "core/freq_codec.h"
#include "editors/factory_image.h"
#include "files/image_file.h"
#include "radio_fixture.h"
#include "temp_dir.h"

namespace tarvo::cli {
namespace {

using Ranges = std::vector<std::pair<int, int>>;

bool inRanges(const Ranges& ranges, int block) {
    for (const auto& [first, last] : ranges) {
        if (block >= first && block <= last) return true;
    }
    return false;
}

struct RegionCase {
    Region region;
    Ranges kept;     // what a read of the region takes into the file
    Ranges written;  // what a write of the region sends
};

// Each region by the blocks its editor's own exchange keeps and sends.
const RegionCase kRegionCases[] = {
    {Region::Channels, {{0, 199}, {256, 455}}, {{0, 199}, {256, 455}}},
    {Region::Options, {{224, 243}}, {{224, 255}}},
    {Region::Fm, {{768, 783}}, {{768, 783}}},
    {Region::Dtmf, {{656, 687}}, {{656, 687}}},
    {Region::TwoTone, {{720, 767}}, {{720, 767}}},
    {Region::FiveTone, {{576, 607}}, {{512, 607}}},
};

struct RegionFixture : link::test::RadioFixture {
    RegionFixture() { state.language = Language::English; }
    std::ostringstream out;
    std::ostringstream err;
    ProgressLine progress{err, false};
    RadioSetup setup() { return {state, services, {out, err}, progress, "COM1"}; }
    int run(std::unique_ptr<LinkJob> job) {
        EXPECT_TRUE(clock.runUntil([&] { return job->finished(); }, 600'000));
        return job->exitCode();
    }
};

TEST(CliRegion, AReadChangesOnlyItsRegionOfTheFile) {
    for (const RegionCase& c : kRegionCases) {
        SCOPED_TRACE(regionName(c.region));
        TempDir dir;
        const RadioImage before = factoryImage();
        ASSERT_FALSE(files::saveImageFile(before, dir.file("radio.dat")));
        RegionFixture f;
        f.fillRadioPattern();
        EXPECT_EQ(f.run(startRead(f.setup(), {dir.file("radio.dat"), c.region})), 0) << f.err.str();
        RadioImage after;
        ASSERT_FALSE(files::loadImageFile(dir.file("radio.dat"), after));
        const RadioImage radio = f.radio.image();
        for (int b = 0; b < RadioImage::kBlocks; ++b) {
            EXPECT_EQ(after.block(b), inRanges(c.kept, b) ? radio.block(b) : before.block(b)) << b;
        }
    }
}

TEST(CliRegion, AWriteSendsOnlyItsRegionAndReadsBackTheSame) {
    for (const RegionCase& c : kRegionCases) {
        SCOPED_TRACE(regionName(c.region));
        TempDir dir;
        RadioImage image = factoryImage();
        if (c.region == Region::Channels) {
            // Channels must stay inside the radio's limits.
            Freq_Encode(image, "146.5", 7, 0);
            Freq_Encode(image, "446.1", 9, 4);
            image.set(256 + 7, 0, 'Q');
        } else {
            for (const auto& [first, last] : c.written) {
                for (int b = first; b <= last; ++b)
                    for (int i = 0; i < RadioImage::kBlockSize; ++i)
                        image.set(b, i, static_cast<std::uint8_t>(b * 3 + i));
            }
        }
        ASSERT_FALSE(files::saveImageFile(image, dir.file("in.dat")));
        RegionFixture f;
        const RadioImage blank = f.radio.image();
        EXPECT_EQ(f.run(startWrite(f.setup(), {dir.file("in.dat"), c.region})), 0) << f.err.str();
        RadioImage sent = image;
        if (c.region == Region::FiveTone) buildToneTables(sent);
        const RadioImage radio = f.radio.image();
        for (int b = 0; b < RadioImage::kBlocks; ++b) {
            EXPECT_EQ(radio.block(b), inRanges(c.written, b) ? sent.block(b) : blank.block(b)) << b;
        }
        // Round trip: the region read back into a factory file gives the file's region.
        ASSERT_FALSE(files::saveImageFile(factoryImage(), dir.file("back.dat")));
        EXPECT_EQ(f.run(startRead(f.setup(), {dir.file("back.dat"), c.region})), 0);
        RadioImage back;
        ASSERT_FALSE(files::loadImageFile(dir.file("back.dat"), back));
        for (int b = 0; b < RadioImage::kBlocks; ++b) {
            if (inRanges(c.kept, b)) {
                EXPECT_EQ(back.block(b), sent.block(b)) << b;
            }
        }
    }
}

TEST(CliRegion, AReadIntoABadFileLeavesItAndTheRadioAlone) {
    TempDir dir;
    dir.write("bad.dat", "1 2 x");
    RegionFixture f;
    EXPECT_EQ(f.run(startRead(f.setup(), {dir.file("bad.dat"), Region::Fm})), 1);
    EXPECT_EQ(dir.read("bad.dat"), "1 2 x");
    EXPECT_TRUE(f.radio.log().empty());
}

}  // namespace
}  // namespace tarvo::cli
