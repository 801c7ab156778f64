#pragma once

#include "core/address_map.h"
#include "editors/signal_texts.h"

namespace tarvo::signalling {

// The DTMF editor's own exchange: 0x2900-0x2AFF, read as 8 frames (all kept, blocks 656-687)
// and written as 32 frames.
inline constexpr link::RegionPlan kDtmfPlan = [] {
    link::RegionPlan p{
        .readBase = {0x29, 0x00},
        .readFrames = 8,
        .keptFirstBlock = map::kDtmfFirstBlock,
        .keptLastBlock = map::kDtmfLastBlock,
        .writeBase = {0x29, 0x00},
        .writeFrames = 32,
        .texts = kSignalTexts,
    };
    p.texts.readDone = {"DTMF 信令参数读出正常 ！", "Read DTMF Signal parameters in gear. "};
    p.texts.writeComplete.text = {"向对讲机写入 DTMF 信令参数完毕 ！",
                                  "Complete writing DTMF Signal parameters to the transceiver."};
    p.texts.writeDone = {"DTMF 信令参数写入完毕 ！", "Complete writing DTMF Signal parameters "};
    return p;
}();

}  // namespace tarvo::signalling
