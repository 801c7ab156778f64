/*
 * Helpers shared by the commands: naming a radio port, reading the language option, and turning
 * text into terminal-safe output or a JSON string. printable walks the text one UTF-8 sequence at
 * a time, using utf8Length to tell whether each lead byte starts a well-formed sequence, and
 * escapes what a terminal would act on.
 */
#include "cli/cli_common.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "files/file_name_rules.h"

namespace tarvo::cli {

namespace {

// Two uppercase hex digits, e.g. byte 27 gives "\x1B".
std::string hexEscape(unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02X", c);
    return buf;
}

// The length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    // Classifies by the lead byte's high bits. 0xE4 has top nibble 0xE and gives 3; a stray
    // continuation byte 0x80 matches no pattern and gives 0.
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 0;
    // A sequence cut off by the end of the text counts as invalid, and so does any following byte
    // not of the form 10xxxxxx.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    return n;
}
}  // namespace

std::string RadioPort::name() const {
    // Slot 8 with no device gives "COM8".
    return device.empty() ? "COM" + std::to_string(slot) : device;
}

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

std::string usageLine(const std::string& what) {
    return "tarvo-cli: " + printable(what) + " (see tarvo-cli --help)\n";
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string printable(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = utf8Length(text, i);
        // Each invalid byte is escaped on its own and scanning resumes at the next byte.
        if (n == 0) {
            out += hexEscape(c);
            ++i;
        } else if (n == 1 && (c < 0x20 || c == 0x7F)) {
            out += hexEscape(c);
            ++i;
        } else if (n == 3 && text.compare(i, 3, "\xEF\xBB\xBF") == 0) {
            out += "\\uFEFF";
            i += 3;
        } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // C1 control characters.
            out += "\\u00" + hexEscape(static_cast<unsigned char>(text[i + 1])).substr(2);
            i += 2;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

}  // namespace tarvo::cli
