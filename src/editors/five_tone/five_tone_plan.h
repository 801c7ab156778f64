#pragma once

#include "core/address_map.h"
#include "editors/signal_texts.h"

namespace tarvo::signalling {

// The 5-tone editor's own exchange: it reads the settings, 0x2400-0x25FF (8 frames, all kept,
// blocks 576-607), and writes the tone tables with the settings, blocks 512-607 from 0x2000
// (96 frames). Its write progress names the frame before the one acknowledged.
inline constexpr link::RegionPlan kFiveTonePlan = [] {
    link::RegionPlan p{
        .readBase = {0x24, 0x00},
        .readFrames = 8,
        .keptFirstBlock = map::kFiveToneFirstBlock,
        .keptLastBlock = map::kFiveToneLastBlock,
        .writeBase = {0x20, 0x00},
        .writeFrames = 96,
        .texts = kSignalTexts,
    };
    p.texts.writeLabelOffset = 1;
    return p;
}();

}  // namespace tarvo::signalling
