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

RegionTransfer planTransfer(AppState& state, link::LinkServices& services, Region region,
                            bool write) {
    const link::RegionPlan& plan = *planOf(region);
    auto exchange = std::make_unique<link::RegionExchange>(state, services, plan);
    auto* x = exchange.get();
    if (region == Region::FiveTone) {
        // As the 5-tone window does: the radio gets tone tables computed afresh.
        x->beforeWrite = [&state] {
            buildToneTables(state.image);
            return true;
        };
    }
    RegionTransfer t;
    t.transfer = std::move(exchange);
    t.start = write ? std::function<void()>([x] { x->write(); }) : [x] { x->read(); };
    t.writeFrames = plan.writeFrames;
    const int first = writeFrameBlock(plan.writeBase, 0);
    t.writtenBlocks = {{first, first + plan.writeFrames - 1}};
    return t;
}

}  // namespace

bool regionAvailable(Region region) {
    return region != Region::Adjust;
}

RegionTransfer makeReader(AppState& state, link::LinkServices& services, Region region) {
    RegionTransfer t;
    if (region == Region::Whole) {
        auto read = std::make_unique<link::WholeRadioRead>(state, services);
        auto* r = read.get();
        t.transfer = std::move(read);
        t.start = [r] { r->read(); };
    } else if (region == Region::Channels) {
        auto exchange = std::make_unique<channels::ChannelExchange>(state, services);
        auto* x = exchange.get();
        t.transfer = std::move(exchange);
        t.start = [x] { x->read(); };
    } else {
        t = planTransfer(state, services, region, false);
    }
    return t;
}

RegionTransfer makeWriter(AppState& state, link::LinkServices& services, Region region) {
    RegionTransfer t;
    if (region == Region::Whole) {
        auto write = std::make_unique<link::WholeRadioWrite>(state, services);
        auto* w = write.get();
        t.transfer = std::move(write);
        t.start = [w] { w->write(); };
        t.writeFrames = map::kWholeWriteLastBlock + 1;
        t.writtenBlocks = {{0, map::kWholeWriteLastBlock}};
    } else if (region == Region::Channels) {
        auto exchange = std::make_unique<channels::ChannelExchange>(state, services);
        auto* x = exchange.get();
        t.transfer = std::move(exchange);
        t.start = [x] { x->write(); };
        // A record and a name for every channel.
        t.writeFrames = 2 * map::kChannelCount;
        t.writtenBlocks = {
            {map::kChannelFirstBlock, map::kChannelFirstBlock + map::kChannelCount - 1},
            {map::kNameFirstBlock, map::kNameFirstBlock + map::kChannelCount - 1}};
    } else {
        t = planTransfer(state, services, region, true);
    }
    return t;
}

}  // namespace tarvo::cli
