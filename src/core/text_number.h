#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// Upper- and lower-case forms of the ASCII letters of a text; other bytes are kept.
std::string asciiUpper(std::string_view text);
std::string asciiLower(std::string_view text);

// Whether two texts are the same word: equal once trimmed, ASCII letters in any case.
bool sameWord(std::string_view a, std::string_view b);

// Whether a text, trimmed, is an unsigned decimal number and nothing else: digits with at most
// one point among or around them ("145.125", "7", ".5", "5."), no sign.
bool isDecimal(std::string_view text);

// Number of characters (Unicode code points) of a UTF-8 text.
int utf8Length(std::string_view text);

// The first n characters (code points) of a UTF-8 text.
std::string utf8Left(std::string_view text, int n);

// The titles of a grid's columns from its header format text: "^  Band  |^ Name" gives
// "Band", "Name".
std::vector<std::string> gridTitles(std::string_view format);

}  // namespace tarvo
