#pragma once

#include "link/region_exchange.h"

namespace tarvo::signalling {

// What the three signalling editors' exchanges share: the short port message, Close refused
// with the busy message (the window's close control with the close text), the read's
// completion message with the bar full, and the write's completion texts of the 2-tone and
// 5-tone editors.
inline constexpr link::TransferTexts kSignalTexts{
    .portError = link::texts::kPortErrorMessage,
    .closeRefused = link::texts::kBusyMessage,
    .readComplete = link::texts::kRegionReadComplete,
    .readDone = {"信令参数读出正常 ！", "Read Signal parameters in gear. "},
    .writeComplete = {PromptIcon::Warning,
                      titles::kPromptUpper,
                      {"向对讲机写入信令参数完毕 ！",
                       "Complete writing Signal parameters to the transceiver."}},
    .writeDone = {"信令参数写入完毕 ！", "Complete writing Signal parameters "},
    .readFillsBar = true,
};

}  // namespace tarvo::signalling
