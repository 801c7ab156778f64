#pragma once

#include <string>

#include "core/language.h"

namespace tarvo::cli {

struct Options {
    Language language = Language::English;
};

bool parseLanguage(const std::string& text, Language& language);

}  // namespace tarvo::cli
