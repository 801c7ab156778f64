#pragma once

#include <string>

#include "core/language.h"

namespace tarvo::cli {

struct Options {
    Language language = Language::English;
    int slot = 0;        // 0: search the slots as the application does
    std::string device;  // a device path instead of a slot
};

bool parseLanguage(const std::string& text, Language& language);

}  // namespace tarvo::cli
