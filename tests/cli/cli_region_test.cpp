/*
 * Tests that reads and writes limited to one region touch only that region's blocks, both in the
 * file and on the simulated radio. The Adjust region moves the limits row of the alignment table
 * between an adjustment file and radio memory at 0x3C90. kRegionCases lists, for each region, the
 * block ranges a read keeps and a write sends. The tests walk every block and pick the expected
 * source with inRanges: the radio or the file inside the ranges, the old file or the blank radio
 * outside them. AdjustFixture seeds the four bytes after the limits so tests can check they go
 * back to the radio unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "cli/cli_link.h"
#include "cli/cli_progress.h"
#include "core/five_tone.h"
#include "core/freq_codec.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/adjust/frequency_limits.h"
#include "editors/factory_image.h"
#include "files/adjust_file.h"
#include "files/image_file.h"
#include "radio_fixture.h"
#include "temp_dir.h"

namespace tarvo::cli {
namespace {

using Ranges = std::vector<std::pair<int, int>>;
using Kind = link::VirtualRadio::Event::Kind;

// Bounds are inclusive: with {{0,199},{256,455}}, block 199 and block 256 are in, block 200 is
// out.
bool inRanges(const Ranges& ranges, int block) {
    for (const auto& [first, last] : ranges) {
        if (block >= first && block <= last) return true;
    }
    return false;
}

// kept and written can differ: Options keeps 224-243 but sends 224-255, and FiveTone keeps 576-607
// but sends 512-607.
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
    explicit RegionFixture(link::RadioFaults faults = {}) : RadioFixture(faults) {
        state.language = Language::English;
    }
    std::ostringstream out;
    std::ostringstream err;
    ProgressLine progress{err, false};
    // Unlike the link tests' fixture, this setup passes no clock function.
    RadioSetup setup() { return {state, services, {out, err}, progress, "COM1"}; }
    int run(const std::unique_ptr<LinkJob>& job) {
        EXPECT_TRUE(clock.runUntil([&] { return job->finished(); }, 600'000));
        return job->exitCode();
    }
    bool has(const std::string& text) const { return err.str().find(text) != std::string::npos; }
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
            // Inside the kept ranges the file now matches the radio; every other block is the
            // factory file's.
            EXPECT_EQ(after.block(b), inRanges(c.kept, b) ? radio.block(b) : before.block(b)) << b;
        }
    }
}

TEST(CliRegion, AWriteSendsOnlyItsRegionAndReadsBackTheSame) {
    for (const RegionCase& c : kRegionCases) {
        SCOPED_TRACE(regionName(c.region));
        TempDir dir;
        RadioImage image = factoryImage();
        // A channels write with frequencies outside the radio's limits is refused, so only
        // in-range values are set here.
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
        // The radio before the write, the expected contents of every block the write must not
        // send.
        const RadioImage blank = f.radio.image();
        EXPECT_EQ(f.run(startWrite(f.setup(), {dir.file("in.dat"), c.region})), 0) << f.err.str();
        RadioImage sent = image;
        // For FiveTone the radio must hold the file after buildToneTables, not the file's raw
        // bytes.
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
        // The round trip is checked only over the kept ranges, which can be narrower than the
        // written ones.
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
    // A file that cannot be loaded stops the read before any radio event.
    EXPECT_TRUE(f.radio.log().empty());
}

// The adjustment region: the frequency-limit row of the alignment table, kept in an
// adjustment file. The radio holds its limits (136-174, 400-480) at 0x3C90..0x3C9B and bytes
// of its own at 0x3C9C..0x3C9F.
constexpr int kLimits = 0x3C90;
using adjust::Edge;
using adjust::kLimitsRow;

struct AdjustFixture : RegionFixture {
    // Bytes 0x3C9C-0x3C9F become 0x21-0x24, values the tests can tell apart from the file's.
    explicit AdjustFixture(link::RadioFaults faults = {}) : RegionFixture(faults) {
        for (int i = 0; i < 4; ++i)
            radio.setMemory(kLimits + 12 + i, static_cast<std::uint8_t>(0x21 + i));
    }
    std::vector<int> radioBytes(int from, int count) const {
        std::vector<int> bytes;
        for (int a = from; a < from + count; ++a)
            bytes.push_back(radio.memory(a));
        return bytes;
    }
};

// The first count cells of a row, as ints, for comparing rows.
std::vector<int> rowCells(const AlignmentTable& table, int row, int count = 16) {
    std::vector<int> out;
    for (int c = 0; c < count; ++c)
        out.push_back(table[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)]);
    return out;
}

// A factory table with both limits of band 0 and band 1 replaced.
AlignmentTable tableWithLimits(int vhfLower, int vhfUpper, int uhfLower, int uhfUpper) {
    AlignmentTable table = adjust::factoryAlignmentTable();
    adjust::storeLimit(table, 0, Edge::Lower, vhfLower);
    adjust::storeLimit(table, 0, Edge::Upper, vhfUpper);
    adjust::storeLimit(table, 1, Edge::Lower, uhfLower);
    adjust::storeLimit(table, 1, Edge::Upper, uhfUpper);
    return table;
}

TEST(CliRegion, AnAdjustReadChangesOnlyTheLimitsRowOfTheFile) {
    TempDir dir;
    AlignmentTable before = tableWithLimits(140, 170, 410, 470);
    // A cell outside the limits row, to show the read leaves it as it was.
    before[3][5] = 77;
    ASSERT_FALSE(files::saveAdjustFile(before, dir.file("radio.adj")));
    AdjustFixture f;
    EXPECT_EQ(f.run(startRead(f.setup(), {dir.file("radio.adj"), Region::Adjust})), 0)
        << f.err.str();
    EXPECT_NE(f.out.str().find("Complete storing optional parameters."), std::string::npos);
    AlignmentTable after{};
    ASSERT_FALSE(files::loadAdjustFile(dir.file("radio.adj"), after));
    for (int r = 0; r < 16; ++r) {
        // Only the limits row takes the radio's 16 bytes, its last four included; every other row
        // keeps the file's cells.
        EXPECT_EQ(rowCells(after, r),
                  r == kLimitsRow ? f.radioBytes(kLimits, 16) : rowCells(before, r))
            << r;
    }
    EXPECT_EQ(adjust::limitValue(after, 1, Edge::Upper), 480);

    // A new file starts from the factory table.
    EXPECT_EQ(f.run(startRead(f.setup(), {dir.file("new.adj"), Region::Adjust})), 0);
    ASSERT_FALSE(files::loadAdjustFile(dir.file("new.adj"), after));
    EXPECT_EQ(rowCells(after, 3), rowCells(adjust::factoryAlignmentTable(), 3));
    EXPECT_EQ(rowCells(after, kLimitsRow), f.radioBytes(kLimits, 16));
}

TEST(CliRegion, AnAdjustWriteSendsTheFileLimitsWithTheRadiosOwnBytes) {
    TempDir dir;
    AlignmentTable table = tableWithLimits(140, 170, 410, 470);
    for (int c = 12; c < 16; ++c)
        table[kLimitsRow][static_cast<std::size_t>(c)] = 0x55;  // the radio's, never sent
    ASSERT_FALSE(files::saveAdjustFile(table, dir.file("in.adj")));
    // Verify is on, as the expected "verified" line shows.
    WriteRequest request{dir.file("in.adj"), Region::Adjust, true};
    {
        AdjustFixture f;
        const std::vector<int> own = f.radioBytes(kLimits + 12, 4);
        EXPECT_EQ(f.run(startWrite(f.setup(), request)), 0) << f.err.str();
        EXPECT_TRUE(f.has("COM1: verified")) << f.err.str();
        // The whole write is one frame at 0x3C90.
        EXPECT_EQ(f.addresses(Kind::WriteFrame), std::vector<int>{kLimits});
        EXPECT_EQ(f.radioBytes(kLimits, 12), rowCells(table, kLimitsRow, 12));
        EXPECT_EQ(f.radioBytes(kLimits + 12, 4), own);

        // Round trip: read back into a new file, the limits are the file's.
        EXPECT_EQ(f.run(startRead(f.setup(), {dir.file("back.adj"), Region::Adjust})), 0);
        AlignmentTable back{};
        ASSERT_FALSE(files::loadAdjustFile(dir.file("back.adj"), back));
        EXPECT_EQ(rowCells(back, kLimitsRow, 12), rowCells(table, kLimitsRow, 12));
    }
    {
        // The radio acknowledges the limits but keeps its old ones.
        AdjustFixture f({.dropDataOfFrame = 1});
        EXPECT_EQ(f.run(startWrite(f.setup(), request)), 1);
        EXPECT_TRUE(
            f.has("COM1: verify failed at limits row 9, column 1 (address 0x3C91): the radio "
                  "holds 0x03, 0x04 was written"))
            << f.err.str();
    }
}

TEST(CliRegion, AnAdjustWriteCarriesBackExactlyTheRadiosOwnBytes) {
    // The read before the write first meets an answer with its header twice; read from its
    // first header the radio's bytes would come four places late. It is not taken: the retry
    // reads them, and the write sends back exactly what the radio holds at 0x3C9C-0x3C9F.
    TempDir dir;
    ASSERT_FALSE(files::saveAdjustFile(tableWithLimits(140, 170, 410, 470), dir.file("in.adj")));
    AdjustFixture f({.repeatHeaderOfAnswer = 1});
    const std::vector<int> own = f.radioBytes(kLimits + 12, 4);
    const auto job = startWrite(f.setup(), {dir.file("in.adj"), Region::Adjust});
    // Clears the fault once the first read request is seen, so only the first answer repeats its
    // header and the retry reads cleanly.
    ASSERT_TRUE(f.clock.runUntil([&] { return !f.addresses(Kind::ReadRequest).empty(); }, 10'000));
    f.radio.setFaults({});
    EXPECT_EQ(f.run(job), 0) << f.err.str();
    EXPECT_EQ(f.addresses(Kind::WriteFrame), std::vector<int>{kLimits});
    EXPECT_EQ(f.radioBytes(kLimits + 12, 4), own);
    EXPECT_EQ(f.radioBytes(kLimits, 3), (std::vector<int>{1, 4, 0}));
    // Its read, the read's retry and its write; no wake-up of its own before the read.
    EXPECT_EQ(f.addresses(Kind::WakeUp).size(), 3u);
}

TEST(CliRegion, AnAdjustWriteBacksUpTheLimitsItReplaces) {
    TempDir dir;
    ASSERT_FALSE(files::saveAdjustFile(tableWithLimits(140, 170, 410, 470), dir.file("in.adj")));
    std::filesystem::create_directory(dir.file("backups"));
    AdjustFixture f;
    const std::vector<int> old = f.radioBytes(kLimits, 16);
    WriteRequest request{dir.file("in.adj"), Region::Adjust, false, dir.file("backups")};
    EXPECT_EQ(f.run(startWrite(f.setup(), request)), 0) << f.err.str();
    // The whole memory, and the limits beside it.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("backups")))
        names.push_back(e.path().extension().string());
    std::sort(names.begin(), names.end());
    // The backups folder holds exactly one .dat and one .adj file.
    EXPECT_EQ(names, (std::vector<std::string>{".adj", ".dat"}));
    // Starts as the folder itself, so loading fails if no .adj file is found.
    std::filesystem::path adj = dir.file("backups");
    for (const auto& e : std::filesystem::directory_iterator(dir.file("backups")))
        if (e.path().extension() == ".adj") adj = e.path();
    AlignmentTable backup{};
    ASSERT_FALSE(files::loadAdjustFile(adj, backup));
    EXPECT_EQ(rowCells(backup, kLimitsRow), old);
    EXPECT_EQ(f.radioBytes(kLimits, 3), (std::vector<int>{1, 4, 0}));
}

TEST(CliRegion, AnAdjustWriteOfInvalidLimitsWakesNoRadio) {
    TempDir dir;
    // A VHF lower limit of 170 above an upper limit of 140 is refused before the radio is woken.
    ASSERT_FALSE(files::saveAdjustFile(tableWithLimits(170, 140, 410, 470), dir.file("in.adj")));
    AdjustFixture f;
    EXPECT_EQ(f.run(startWrite(f.setup(), {dir.file("in.adj"), Region::Adjust})), 1);
    EXPECT_EQ(f.messages(), std::vector<std::string>{"Frequency range limits are invalid, "
                                                      "nothing written to the transceiver. "});
    EXPECT_TRUE(f.has("COM1: nothing was written")) << f.err.str();
    EXPECT_TRUE(f.radio.log().empty());
}

}  // namespace
}  // namespace tarvo::cli
