#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// Text without leading and trailing blanks (spaces and tabs).
std::string_view trimmed(std::string_view text);

// The numeric value of the leading number of a text, as the editors read typed values:
// leading blanks are skipped, then an optional sign, digits, an optional point and digits.
// Anything after the number is ignored; a text without a leading number is 0.
double leadingNumber(std::string_view text);

// The shortest decimal text of a value with at most 15 significant digits: no exponent, no
// trailing zeros, no point for a whole number ("145.125", "136.1", "145").
std::string shortestDecimal(double value);

// Upper-case form of the ASCII letters of a text; other bytes are kept.
std::string asciiUpper(std::string_view text);

// Number of characters (Unicode code points) of a UTF-8 text.
int utf8Length(std::string_view text);

// The first n characters (code points) of a UTF-8 text.
std::string utf8Left(std::string_view text, int n);

}  // namespace tarvo
