#pragma once

#include "core/language.h"
#include "core/prompt.h"
#include "editors/editor_messages.h"
#include "editors/kit/editor_buttons.h"

// The texts of the FM radio editor: its caption and grid headers, its buttons and its editing
// messages. The texts of its exchange are in its plan.
namespace tarvo::fm::texts {

inline constexpr Bilingual kCaption{"FM 收音机频道编辑", "FM Radio Information"};
inline constexpr Bilingual kGridFormat{
    "^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    ",
    "^FM  Channel|^ Receive Frequency (MHZ)|^ FM Station Name  "};

using editors::buttons::kClose;
using editors::buttons::kOpen;
using editors::buttons::kRead;
using editors::buttons::kSave;
using editors::buttons::kWrite;
inline constexpr Bilingual kClear{"清  除", "Clear"};
// The Default button's caption is the same in both languages.
inline constexpr Bilingual kDefault{"默认", "默认"};

using editors::messages::kNameTooLong;
using editors::messages::kRxOutOfRange;

// What a row of the grid holds, as the messages of the row operations name it.
inline constexpr Bilingual kRowUnit{"频道", "FM channel"};

}  // namespace tarvo::fm::texts
