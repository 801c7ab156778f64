#pragma once

#include "core/address_map.h"
#include "link/region_exchange.h"

namespace tarvo::fm {

// The FM editor's own exchange: the 16 presets, 0x3000-0x30FF, read as 4 frames (all kept,
// blocks 768-783) and written as 16 frames.
inline constexpr link::RegionPlan kPlan{
    .readBase = {0x30, 0x00},
    .readFrames = 4,
    .keptFirstBlock = map::kFmFirstBlock,
    .keptLastBlock = map::kFmLastBlock,
    .writeBase = {0x30, 0x00},
    .writeFrames = 16,
    .texts = {.readComplete = link::texts::kRegionReadComplete,
              .readDone = {" FM 收音机参数读出正常 ！", "Read FM Radio parameters in gear. "},
              .writeComplete = {PromptIcon::Warning,
                                titles::kPromptUpper,
                                {"向对讲机写入参数完毕 ！",
                                 "Complete writing Signal parameters to the transceiver."}},
              .writeDone = {"收音机参数写入完毕 ！", "Complete writing Signal parameters "},
              .readFillsBar = true},
};

}  // namespace tarvo::fm
