#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "files/file_error.h"

namespace tarvo::cli {

// Why a folder cannot take a new file (missing, not a folder, not writable), or nothing.
std::optional<std::string> folderProblem(const std::filesystem::path& folder);
// Why `file` cannot be written (its folder, or the path is a folder or not a regular file), or
// nothing. Checked before the radio is woken, so a read never ends with nowhere to go.
std::optional<std::string> saveTargetProblem(const std::filesystem::path& file);

// "20261213-031500": local date and time for file names.
std::string fileTimestamp();

// Saves data that could not be saved where it was meant to go into the temporary folder, by
// `save`, under a new name that names `what` and the time and ends in `extension`; the path
// written, or nothing when that failed too.
std::optional<std::filesystem::path> saveToTemporaryFolder(
    const std::string& what, const std::string& extension,
    const std::function<files::FileResult(const std::filesystem::path&)>& save);

}  // namespace tarvo::cli
