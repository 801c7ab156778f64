#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "core/language.h"

namespace tarvo::ui {

// The pure layers keep UTF-8 std::string; windows show QString.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QString qs(const Bilingual& text, Language language) {
    return qs(text.pick(language));
}
inline std::string str(const QString& text) {
    return text.toStdString();
}

}  // namespace tarvo::ui
