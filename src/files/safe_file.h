#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

#include "files/file_error.h"

namespace tarvo::files {

// The largest parameter file that is read. An image file as saved is about 100 KB and an
// adjustment file about 1 KB; anything larger than this is not one of them.
inline constexpr std::size_t kMaxParameterFileBytes = 512 * 1024;

// What a file larger than its limit is said to exceed ("it is larger than any image or
// adjustment file can be").
inline constexpr std::string_view kParameterFileKind = "any image or adjustment file";

// Reads a whole file of at most `maxBytes` bytes. Refuses (with CannotOpen and a reason) a
// file that cannot be opened, a folder, anything else that is not a regular file (a FIFO or a
// device such as /dev/zero is refused without waiting on it) and a file larger than
// `maxBytes`, which is said to be larger than `kind` can be.
struct FileReadResult {
    std::string text;
    FileResult error;
};
FileReadResult readRegularFile(const std::filesystem::path& path,
                               std::size_t maxBytes = kMaxParameterFileBytes,
                               std::string_view kind = kParameterFileKind);

// Reads a stream (standard input) to its end under the same limit and with the same message
// as a file, named `name` in it: at most `maxBytes` + 16 KB are taken from a longer stream, so
// an endless one (/dev/zero) is refused without being read to its end.
FileReadResult readStream(std::istream& in, const std::string& name, std::size_t maxBytes,
                          std::string_view kind);

// Replaces the file at `path` with `text` so that a failed save leaves the old file intact
// and a power cut leaves either the old or the new file:
// - a symbolic link is followed and its target replaced (the link stays a link);
// - anything at the path that is not a regular file (a folder, a FIFO, a device) is refused;
// - the new file keeps the old file's permissions;
// - the text goes to a temporary file created exclusively beside the target, which is synced
//   before it is renamed over the target, and the folder is synced after the rename;
// - a file with more than one hard link is rewritten in place so that all its names keep
//   seeing the same file (its old content is put back if the rewrite fails).
// On Windows the temporary file is written and renamed over the target.
FileResult writeFileReplacing(const std::filesystem::path& path, const std::string& text);

// Saves `text` as a new file and never replaces, nor opens, anything that already stands at a
// name (a file, a link, a folder): at `path`, or when something is there, at the first free
// one of path-1, path-2, ... (the number goes before the suffix: backup-1.dat). Each name is
// taken by an exclusive create; a write that fails removes the file it created. `path` is the
// name written.
struct NewFileResult {
    std::filesystem::path path;
    FileResult error;
};
NewFileResult writeNewFile(const std::filesystem::path& path, const std::string& text);

}  // namespace tarvo::files
