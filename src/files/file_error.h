#pragma once

#include <optional>
#include <string>

#include "core/language.h"

namespace tarvo::files {

// Why a parameter file could not be read or written, with where it happened. A failed load
// leaves the image (or the alignment table) exactly as it was; a failed save leaves an existing
// file on disk untouched.
struct FileError {
    enum class Kind {
        CannotOpen,   // the file could not be opened for reading
        TooShort,     // fewer numbers than the format holds
        NotANumber,   // a token that is not a decimal number
        OutOfRange,   // a value above 255 where a byte is stored
        CannotWrite,  // creating, writing or replacing the file failed
    };
    Kind kind = Kind::CannotOpen;
    std::string path;
    int line = 0;        // 1-based line of the offending number
    int position = 0;    // 1-based position of the number within its line
    int found = 0;       // numbers read (TooShort)
    int needed = 0;      // numbers the format holds (TooShort)
    std::string token;   // the offending text (NotANumber, OutOfRange)
    std::string reason;  // system reason (CannotOpen, CannotWrite)

    // One clear sentence in the given language.
    std::string message(Language language) const;
};

using FileResult = std::optional<FileError>;  // empty on success

}  // namespace tarvo::files
