#pragma once

#include <array>
#include <string_view>

#include "core/language.h"

namespace tarvo::signalling {

// The 2-tone decode response list (response codes 0..3). It follows the application's
// language: it is derived from the language flag wherever it is shown.
inline std::array<std::string_view, 4> decodeResponseList(Language language) {
    if (language == Language::Chinese) return {"0.无", "1.提醒", "2.回复", "3.提醒并回"};
    return {"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"};
}

}  // namespace tarvo::signalling
