#include "files/number_file.h"

#include <algorithm>
#include <sstream>

#include "files/safe_file.h"

namespace tarvo::files {

std::string formatNumberLine(const std::vector<unsigned>& numbers) {
    std::string line;
    for (unsigned n : numbers) {
        line += ' ';
        line += std::to_string(n);
        line += ' ';
    }
    line += "\r\n";
    return line;
}

namespace {

bool isSeparator(int c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Keeps a shown token short even when a file holds a very long run of characters.
constexpr std::size_t kTokenShown = 24;

// Values of numbers that are not bytes are not checked; they only need to stay finite.
constexpr std::uint64_t kValueCap = 1000000000;

}  // namespace

NumberReadResult readNumbers(std::istream& in, const std::string& path, int count,
                             const std::function<bool(int)>& isByte) {
    NumberReadResult result;
    result.values.reserve(static_cast<std::size_t>(count));
    std::stringbuf empty;  // a stream without a buffer reads as an empty file
    std::streambuf& source = in.rdbuf() != nullptr ? *in.rdbuf() : empty;
    constexpr int kEnd = std::char_traits<char>::eof();
    int line = 1;
    int positionInLine = 0;
    bool lastWasCR = false;

    // Refuses the token that starts with `shown`, adding up to kTokenShown of its following
    // characters for the message (a bounded look, so an endless token is never read whole).
    const auto refuse = [&](FileError::Kind kind, std::string shown, bool cut, int tokenLine) {
        while (!cut && shown.size() < kTokenShown) {
            const int c = source.sgetc();
            if (c == kEnd || isSeparator(c)) break;
            shown += static_cast<char>(source.sbumpc());
        }
        const int next = source.sgetc();
        if (cut || (next != kEnd && !isSeparator(next))) shown += "...";
        FileError e;
        e.kind = kind;
        e.path = path;
        e.line = tokenLine;
        e.position = positionInLine + 1;
        e.token = std::move(shown);
        result.error = e;
        return result;
    };

    while (static_cast<int>(result.values.size()) < count) {
        int c = source.sbumpc();
        if (c == kEnd) break;
        if (isSeparator(c)) {
            if (c == '\n') {
                if (!lastWasCR) ++line;
                positionInLine = 0;
            } else if (c == '\r') {
                ++line;
                positionInLine = 0;
            }
            lastWasCR = c == '\r';
            continue;
        }
        lastWasCR = false;

        // One number: digits up to the next separator or the end. Any other character ends
        // the reading there, and so does a byte whose value has passed 255; the value is what
        // counts, so leading zeros are allowed.
        const int k = static_cast<int>(result.values.size());
        const bool byte = isByte(k);
        std::string shown;
        bool cut = false;
        std::uint64_t value = 0;
        for (;;) {
            if (shown.size() < kTokenShown)
                shown += static_cast<char>(c);
            else
                cut = true;
            if (!isDigit(c)) return refuse(FileError::Kind::NotANumber, shown, cut, line);
            value = std::min(value * 10 + static_cast<std::uint64_t>(c - '0'), kValueCap);
            if (byte && value > 255) return refuse(FileError::Kind::OutOfRange, shown, cut, line);
            c = source.sgetc();
            if (c == kEnd || isSeparator(c)) break;
            source.sbumpc();
        }
        ++positionInLine;
        result.values.push_back(byte ? static_cast<std::uint8_t>(value) : std::uint8_t{0});
    }
    if (static_cast<int>(result.values.size()) < count) {
        FileError e;
        e.kind = FileError::Kind::TooShort;
        e.path = path;
        e.found = static_cast<int>(result.values.size());
        e.needed = count;
        result.error = e;
    }
    return result;
}

NumberReadResult readNumberFile(const std::filesystem::path& path, int count,
                                const std::function<bool(int)>& isByte) {
    FileReadResult file = readRegularFile(path);
    if (file.error) {
        NumberReadResult r;
        r.error = file.error;
        return r;
    }
    std::istringstream in(std::move(file.text));
    return readNumbers(in, path.string(), count, isByte);
}

}  // namespace tarvo::files
