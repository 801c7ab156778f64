/*
 * Text helpers used to read typed values and format field values. They trim spaces and tabs, parse
 * a leading number, format a double briefly, fold ASCII case, validate unsigned decimals, count
 * and cut UTF-8 text by code point, and split grid header formats. trimmed underlies most of the
 * others.
 */
#include "core/text_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarvo {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only the accepted prefix is handed to strtod, so exponents and hex are never read. "12.5kHz"
// gives 12.5, "-.5" gives -0.5, and "1e3" gives 1.
double leadingNumber(std::string_view text) {
    text = trimmed(text);
    std::size_t i = 0;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        number += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            number += text[i++];
            digits = true;
        }
    }
    // A sign or point with no digit, such as "-" or ".", gives 0.
    if (!digits) return 0.0;
    return std::strtod(number.c_str(), nullptr);
}

std::string shortestDecimal(double value) {
    char buf[64];
    // %.15g already drops trailing zeros ("145.125"). A value like 1e-7 prints as "1e-07"; the
    // fixed fallback gives "0.000000", which is then trimmed to "0".
    std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string s = buf;
    if (s.find_first_of("eE") != std::string::npos) {
        // Values of the radio's fields never need an exponent; fall back to fixed notation.
        std::snprintf(buf, sizeof buf, "%.6f", value);
        s = buf;
        if (s.find('.') != std::string::npos) {
            while (!s.empty() && s.back() == '0')
                s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
        }
    }
    // A tiny negative value formats as "-0.000000", which trims to "-0"; this maps it to "0".
    if (s == "-0") s = "0";
    return s;
}

std::string asciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool sameWord(std::string_view a, std::string_view b) {
    return asciiLower(trimmed(a)) == asciiLower(trimmed(b));
}

// "5." and ".5" pass. "." fails because it has no digit, "1.2.3" fails at the second point, and
// both "" and "-1" fail.
bool isDecimal(std::string_view text) {
    bool digits = false;
    bool point = false;
    for (char c : trimmed(text)) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

// Every byte that is not a continuation byte (10xxxxxx) starts a code point, so the three bytes of
// "正" count as one.
int utf8Length(std::string_view text) {
    int n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

// The cut happens at the lead byte of character n + 1, so character n keeps its continuation
// bytes. n = 0 gives empty text, and an n past the end gives the whole text.
std::string utf8Left(std::string_view text, int n) {
    std::size_t i = 0;
    int count = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80) {
            if (count == n) break;
            ++count;
        }
        ++i;
    }
    return std::string(text.substr(0, i));
}

// Each '|' ends one title, so a trailing '|' or an empty format yields an empty title. One '^' at
// the very front of a part is removed before trimming. The loop ends once start passes the last
// bar, which is treated as being at format.size().
std::vector<std::string> gridTitles(std::string_view format) {
    std::vector<std::string> titles;
    std::size_t start = 0;
    while (start <= format.size()) {
        const std::size_t bar = std::min(format.find('|', start), format.size());
        std::string_view part = format.substr(start, bar - start);
        if (!part.empty() && part.front() == '^') part.remove_prefix(1);
        titles.emplace_back(trimmed(part));
        start = bar + 1;
    }
    return titles;
}

}  // namespace tarvo
