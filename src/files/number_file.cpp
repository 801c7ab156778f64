#include "files/number_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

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

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

// Keeps a shown token short even when a file holds a very long run of characters.
constexpr std::size_t kTokenShown = 24;

}  // namespace

NumberReadResult readNumbers(std::istream& in, const std::string& path, int count,
                             const std::function<bool(int)>& isByte) {
    NumberReadResult result;
    result.values.reserve(static_cast<std::size_t>(count));
    int line = 1;
    int positionInLine = 0;
    bool lastWasCR = false;
    std::string token;
    bool truncated = false;
    int tokenLine = 1;

    const auto finishToken = [&]() -> bool {
        if (token.empty()) return true;
        ++positionInLine;
        const int k = static_cast<int>(result.values.size());
        bool digits = true;
        for (char c : token) {
            if (c < '0' || c > '9') digits = false;
        }
        // The offending number, with where it stands.
        const auto refuse = [&](FileError::Kind kind) {
            FileError e;
            e.kind = kind;
            e.path = path;
            e.line = tokenLine;
            e.position = positionInLine;
            e.token = token + (truncated ? "..." : "");
            result.error = e;
            return false;
        };
        if (!digits) return refuse(FileError::Kind::NotANumber);
        std::uint8_t value = 0;
        if (isByte(k)) {
            // Compare as text so that huge numbers cannot overflow.
            std::size_t first = token.find_first_not_of('0');
            const std::string significant = first == std::string::npos ? "0" : token.substr(first);
            if (truncated || significant.size() > 3 || std::stoi(significant) > 255) {
                return refuse(FileError::Kind::OutOfRange);
            }
            value = static_cast<std::uint8_t>(std::stoi(significant));
        }
        result.values.push_back(value);
        token.clear();
        truncated = false;
        return true;
    };

    char c = 0;
    while (static_cast<int>(result.values.size()) < count && in.get(c)) {
        if (isSeparator(c)) {
            if (!finishToken()) return result;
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
        if (token.empty()) tokenLine = line;
        if (token.size() < kTokenShown) {
            token += c;
        } else {
            // Only the first characters are kept; any non-digit still makes it not a number.
            truncated = true;
            if (c < '0' || c > '9') token.back() = c;
        }
    }
    if (static_cast<int>(result.values.size()) < count && !finishToken()) return result;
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
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        NumberReadResult r;
        r.error =
            FileError{FileError::Kind::CannotOpen, path.string(), 0, 0, 0, 0, {}, "it is a folder"};
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        NumberReadResult r;
        r.error = FileError{FileError::Kind::CannotOpen, path.string(), 0, 0, 0, 0, {},
                            std::strerror(errno)};
        return r;
    }
    return readNumbers(in, path.string(), count, isByte);
}

FileResult writeFileReplacing(const std::filesystem::path& path, const std::string& text) {
    const auto fail = [&](const std::string& reason) {
        return FileResult(
            FileError{FileError::Kind::CannotWrite, path.string(), 0, 0, 0, 0, {}, reason});
    };
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail("it is a folder");

    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::random_device rd;
    // Built piece by piece (GCC 12 at -O3 misreads "." + a temporary string as an overlapping
    // copy).
    std::string tempName(".");
    tempName += path.filename().string();
    tempName += ".tmp";
    tempName += std::to_string(rd() % 1000000);
    const std::filesystem::path temp = folder / tempName;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail(std::strerror(errno));
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            const std::string reason = std::strerror(errno);
            out.close();
            std::filesystem::remove(temp, ec);
            return fail(reason);
        }
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            return fail("the file could not be completed");
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return fail(ec.message());
    }
    return std::nullopt;
}

}  // namespace tarvo::files
