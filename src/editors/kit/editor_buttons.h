#pragma once

#include "core/language.h"

// The captions of the buttons that the options, signalling, FM and adjustment editors share
// (the channel editor spaces its own differently).
namespace tarvo::editors::buttons {

inline constexpr Bilingual kRead{"读 取", "Read"};
inline constexpr Bilingual kWrite{"写  入", "Write"};
inline constexpr Bilingual kDefault{"默 认", "Default"};
inline constexpr Bilingual kSave{"保  存", "Save"};
inline constexpr Bilingual kOpen{"打  开", "Open"};
inline constexpr Bilingual kClose{"关  闭", "Close"};

}  // namespace tarvo::editors::buttons
