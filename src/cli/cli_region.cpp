/*
 * Builds, for a region, the object that reads or writes it and a callable that starts it.
 * Whole-radio and channel transfers have their own classes; each other region goes through a
 * RegionExchange driven by the editor's plan. Writers also record how many frames they send and
 * which image blocks those frames carry, as ranges of first and last block, both included.
 */
#include "cli/cli_region.h"

#include "core/address_map.h"
#include "core/five_tone.h"
#include "editors/channels/channel_exchange.h"
#include "editors/fm/fm_plan.h"
#include "editors/options/options_plan.h"
#include "editors/signalling/dtmf_plan.h"
#include "editors/signalling/five_tone_plan.h"
#include "editors/signalling/two_tone_plan.h"
#include "link/region_exchange.h"
#include "link/whole_radio.h"

namespace tarvo::cli {

namespace {

// Only these five regions have a plan; any other gives nullptr.
const link::RegionPlan* planOf(Region region) {
    switch (region) {
        case Region::Options:
            return &options::kPlan;
        case Region::Fm:
            return &fm::kPlan;
        case Region::Dtmf:
            return &signalling::kDtmfPlan;
        case Region::TwoTone:
            return &signalling::kTwoTonePlan;
        case Region::FiveTone:
            return &signalling::kFiveTonePlan;
        default:
            return nullptr;
    }
}

// A transfer and the button that starts it.
template <class T>
RegionTransfer transferOf(std::unique_ptr<T> transfer, void (T::*button)()) {
    RegionTransfer t;
    // The raw pointer is taken before ownership moves into t. The object keeps its address, so
    // start works for as long as t.transfer owns it.
    T* x = transfer.get();
    t.transfer = std::move(transfer);
    t.start = [x, button] { (x->*button)(); };
    return t;
}

RegionTransfer planTransfer(AppState& state, link::LinkServices& services, Region region,
                            bool write) {
    const link::RegionPlan& plan = *planOf(region);
    auto exchange = std::make_unique<link::RegionExchange>(state, services, plan);
    if (region == Region::FiveTone) {
        // As the 5-tone window does: the radio gets tone tables computed afresh.
        exchange->beforeWrite = [&state] {
            buildToneTables(state.image);
            return true;
        };
    }
    RegionTransfer t = transferOf(
        std::move(exchange), write ? &link::RegionExchange::write : &link::RegionExchange::read);
    t.writeFrames = plan.writeFrames;
    // The plan's frames are counted as consecutive blocks starting at the block of frame 0. If
    // that block were 40 and writeFrames 3, the range would be blocks 40 to 42.
    const int first = writeFrameBlock(plan.writeBase, 0);
    t.writtenBlocks = {{first, first + plan.writeFrames - 1}};
    return t;
}

}  // namespace

bool regionAvailable(Region region) {
    return region != Region::Adjust;
}

RegionTransfer makeReader(AppState& state, link::LinkServices& services, Region region) {
    switch (region) {
        case Region::Whole:
            return transferOf(std::make_unique<link::WholeRadioRead>(state, services),
                              &link::WholeRadioRead::read);
        case Region::Channels:
            return transferOf(std::make_unique<channels::ChannelExchange>(state, services),
                              &channels::ChannelExchange::read);
        default:
            return planTransfer(state, services, region, false);
    }
}

RegionTransfer makeWriter(AppState& state, link::LinkServices& services, Region region) {
    RegionTransfer t;
    switch (region) {
        case Region::Whole:
            t = transferOf(std::make_unique<link::WholeRadioWrite>(state, services),
                           &link::WholeRadioWrite::write);
            // Blocks 0 to kWholeWriteLastBlock, both included, one frame each; hence the +1.
            t.writeFrames = map::kWholeWriteLastBlock + 1;
            t.writtenBlocks = {{0, map::kWholeWriteLastBlock}};
            return t;
        case Region::Channels:
            t = transferOf(std::make_unique<channels::ChannelExchange>(state, services),
                           &channels::ChannelExchange::write);
            // A record and a name for every channel.
            t.writeFrames = 2 * map::kChannelCount;
            // Two ranges of kChannelCount blocks each: the channel records, then the names.
            t.writtenBlocks = {
                {map::kChannelFirstBlock, map::kChannelFirstBlock + map::kChannelCount - 1},
                {map::kNameFirstBlock, map::kNameFirstBlock + map::kChannelCount - 1}};
            return t;
        default:
            return planTransfer(state, services, region, true);
    }
}

}  // namespace tarvo::cli
