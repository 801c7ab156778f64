#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/prompt.h"
#include "editors/compare/differences.h"
#include "editors/regions/region.h"
#include "files/file_error.h"
#include "link/exchange_engine.h"
#include "link/transfer.h"

namespace tarvo::regions {

// Where a read back differs from what a write sent.
struct Mismatch {
    std::string where;  // "block 12, byte 3 (address 0x00C3)"
    std::string brief;  // "block 12": the fleet table's result column
    std::uint8_t got = 0;
    std::uint8_t want = 0;
};

// The exchange that reads or writes one region: the whole radio's, or the editor's own (the
// very plan object its window runs).
struct RegionTransfer {
    std::unique_ptr<link::Transfer> transfer;
    // Starts the read or the write (refusals and port errors leave the transfer idle).
    std::function<void()> start;
    // A write: how many frames it sends.
    int writeFrames = 0;
};

RegionTransfer makeReader(AppState& state, link::LinkServices& services, Region region);
RegionTransfer makeWriter(AppState& state, link::LinkServices& services, Region region);

// The read that gets back what a write of the region sent, exactly its blocks: the whole
// radio's read for the whole radio, the channel editor's read for the channels, the
// adjustment editor's read for the limits, and for any other editor a read of the blocks its
// write sends (which its own read may not keep).
RegionTransfer makeReadBack(AppState& state, link::LinkServices& services, Region region);
// Where what such a read back (run on `back`) differs from what `writer`, a write of the
// region, sent: every difference, named as the comparison names it, and the first of them as
// the command line reports it.
compare::Differences writeDifferences(Region region, const link::Transfer& writer,
                                      const AppState& back);
std::optional<Mismatch> firstMismatch(Region region, const link::Transfer& writer,
                                      const AppState& back);

// Whether the channels go out in a write of this region (their band check applies).
inline bool regionHasChannels(Region region) {
    return region == Region::Whole || region == Region::Channels;
}

// The file a region is kept in. Every region but one lives in an image file (".dat"); the
// adjustment region is the frequency-limit row of the alignment table, kept in an adjustment
// file (".adj") as the adjustment editor saves it.
bool keptInAdjustFile(Region region);
// The suffix of the file the region is kept in.
std::string_view regionFileSuffix(Region region);
// Why `file` cannot hold the region (an image file given for the adjustment region, or an
// adjustment file for any other), or nothing.
std::optional<std::string> regionFileProblem(Region region, const std::filesystem::path& file);
// What the region's data is before anything is loaded or read: the factory image, or the
// factory alignment table.
void startRegionData(Region region, AppState& state);
// Loads the region's file into the state's image or working alignment table (untouched on
// failure), and saves it from there.
files::FileResult loadRegionFile(Region region, const std::filesystem::path& file, AppState& state);
files::FileResult saveRegionFile(Region region, const std::filesystem::path& file,
                                 const AppState& state);
// The text of the region's file as saveRegionFile saves it.
std::string regionFileText(Region region, const AppState& state);
// The message of a completed save.
const Bilingual& regionSavedText(Region region);
// A refusal of writing the region as loaded, checked before the radio is woken (limits that
// the radio must not get), or nothing.
const BilingualMessage* regionWriteRefusal(Region region, const AppState& state);
// Whether a write of the region must first read the radio in the same run (the adjustment
// write sends back bytes of the radio's own that only a read gives).
bool writeNeedsRadioRead(Region region);
// Takes into `state` what such a read, run on `read`, gave the write.
void takeRadioRead(Region region, const AppState& read, AppState& state);

}  // namespace tarvo::regions
