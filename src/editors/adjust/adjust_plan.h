#pragma once

#include "link/link_texts.h"
#include "link/region_exchange.h"

namespace tarvo::adjust {

// The adjustment editor's own exchange: one read request for 0x3C80-0x3CBF, whose bytes for
// 0x3C90-0x3CA0 become row 9 of the working alignment table (nothing goes into the image), and
// exactly one write frame to 0x3C90 carrying row 9, columns 0..15. Byte by byte: the first
// byte 15 ms after the frame is prepared, then one every 10 ms; the reply timer 1000 ms after
// every byte; 2000 ms before a retry; 3 retries. A final failure shows no message box, only
// the link fault in the main window's status line; the progress stays as it was.
inline constexpr link::RegionPlan kPlan{
    .readBase = {0x3C, 0x80},
    .readFrames = 1,
    .writeBase = {0x3C, 0x90},
    .writeFrames = 1,
    .retries = 3,
    .timing = {link::SendMode::ByteTick, 15, 10, 1000, 1000, 2000},
    .texts = {.portError = link::texts::kPortErrorMessage,
              .closeRefused = link::texts::kCloseRefusedFrame,
              .closeRefusedFrame = link::texts::kCloseRefusedFrame,
              .readComplete = {PromptIcon::Warning,
                               titles::kPromptUpper,
                               {"从对讲机中读取调整数据完毕 ！",
                                "Complete reading the data from transceiver."}},
              .readDone = {"调整参数读出正常 ！", "Read optional parameters in gear. "},
              .writeComplete = {PromptIcon::Warning,
                                titles::kPromptUpper,
                                {"调整参数写入完毕 ！",
                                 "Complete writing optional parameters to the transceiver."}},
              .writeDone = {"调整参数写入完毕 ！", "Complete writing optional parameters "},
              .readFillsBar = true},
    .failure = {.message = false, .linkFault = true, .view = link::FailureView::Unchanged},
};

// Where the limits lie in the answer's 64 data bytes (0x3C80 onwards): bytes 16..32 are
// 0x3C90-0x3CA0, row 9 columns 0..16.
inline constexpr int kLimitsDataOffset = 16;

}  // namespace tarvo::adjust
