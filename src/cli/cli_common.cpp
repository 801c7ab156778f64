#include "cli/cli_common.h"

namespace tarvo::cli {

bool parseLanguage(const std::string& text, Language& language) {
    if (text == "zh") {
        language = Language::Chinese;
        return true;
    }
    if (text == "en") {
        language = Language::English;
        return true;
    }
    return false;
}

}  // namespace tarvo::cli
