#pragma once

#include "core/address_map.h"
#include "link/region_exchange.h"

namespace tarvo::options {

// The options editor's own exchange: it reads 0x0E00-0x0FFF (8 frames) and keeps blocks
// 224-243, the option settings and the band A/B frequency-mode blocks; it writes blocks
// 224-255 (32 frames), 244-255 as the image holds them.
inline constexpr link::RegionPlan kPlan{
    .readBase = {0x0E, 0x00},
    .readFrames = 8,
    .keptFirstBlock = map::kOptionFirstBlock,
    .keptLastBlock = map::kVfoLastBlock,
    .writeBase = {0x0E, 0x00},
    .writeFrames = 32,
    .texts = {.portError = link::texts::kPortErrorMessage,
              .closeRefused = link::texts::kCloseRefusedFrame,
              .readComplete = link::texts::kRegionReadComplete,
              .readDone = {"可选参数读出正常 ！", "Read optional parameters in gear. "},
              .writeComplete = {PromptIcon::Warning,
                                titles::kPromptUpper,
                                {"向对讲机写入可选参数完毕 ！",
                                 "Complete writing optional parameters to the transceiver."}},
              .writeDone = {"可选参数写入完毕 ！", "Complete writing optional parameters "},
              .readFillsBar = true},
};

}  // namespace tarvo::options
