#pragma once

#include "core/address_map.h"
#include "editors/signal_texts.h"

namespace tarvo::signalling {

// The 2-tone editor's own exchange: 0x2D00-0x2FFF, read as 12 frames (all kept, blocks
// 720-767) and written as 48 frames. Its write progress names the frame before the one
// acknowledged; a failure leaves the bar as it was.
inline constexpr link::RegionPlan kTwoTonePlan = [] {
    link::RegionPlan p{
        .readBase = {0x2D, 0x00},
        .readFrames = 12,
        .keptFirstBlock = map::kTwoToneFirstBlock,
        .keptLastBlock = map::kTwoToneLastBlock,
        .writeBase = {0x2D, 0x00},
        .writeFrames = 48,
        .texts = kSignalTexts,
        .failure = {.view = link::FailureView::FaultLabel},
    };
    p.texts.writeLabelOffset = 1;
    return p;
}();

}  // namespace tarvo::signalling
