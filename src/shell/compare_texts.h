#pragma once

#include "core/language.h"

// The texts of the comparison window. No Qt here.
namespace tarvo::shell::compare_texts {

// The one line of a comparison that found nothing.
inline constexpr Bilingual kNoDifferences{"没有不同之处。", "No differences."};
// What the list is named for a screen reader.
inline constexpr Bilingual kList{"不同之处", "Differences"};
inline constexpr Bilingual kSave{"保存列表…", "Save list…"};
inline constexpr Bilingual kClose{"关闭", "Close"};
// The file dialog of the Save button.
inline constexpr Bilingual kSaveTitle{"保存不同之处列表", "Save the list of differences"};
inline constexpr Bilingual kTextFiles{"文本文件 (*.txt)", "Text files (*.txt)"};

}  // namespace tarvo::shell::compare_texts
