#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "cli/cli_common.h"
#include "core/app_state.h"
#include "link/exchange_engine.h"
#include "link/transfer.h"

namespace tarvo::cli {

// The exchange that reads or writes one region: the whole radio's, or the editor's own (the
// very plan object its window runs).
struct RegionTransfer {
    std::unique_ptr<link::Transfer> transfer;
    // Starts the read or the write (refusals and port errors leave the transfer idle).
    std::function<void()> start;
    // A write: how many frames it sends, and the image blocks they carry (first, last).
    int writeFrames = 0;
    std::vector<std::pair<int, int>> writtenBlocks;
};

// Whether the region has an exchange in this build.
bool regionAvailable(Region region);
RegionTransfer makeReader(AppState& state, link::LinkServices& services, Region region);
RegionTransfer makeWriter(AppState& state, link::LinkServices& services, Region region);

// Whether the channels go out in a write of this region (their band check applies).
inline bool regionHasChannels(Region region) {
    return region == Region::Whole || region == Region::Channels;
}

}  // namespace tarvo::cli
