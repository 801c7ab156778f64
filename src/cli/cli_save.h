#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/radio_image.h"

namespace tarvo::cli {

// Why a folder cannot take a new file (missing, not a folder, not writable), or nothing.
std::optional<std::string> folderProblem(const std::filesystem::path& folder);
// Why `file` cannot be written (its folder, or the path is a folder or not a regular file), or
// nothing. Checked before the radio is woken, so a read never ends with nowhere to go.
std::optional<std::string> saveTargetProblem(const std::filesystem::path& file);

// "20261213-031500": local date and time for file names.
std::string fileTimestamp();

// Saves an image that could not be saved where it was meant to go into the temporary
// folder, under a name that names `what` and the time; the path written, or nothing when
// that failed too.
std::optional<std::filesystem::path> saveToTemporaryFolder(const RadioImage& image,
                                                           const std::string& what);

}  // namespace tarvo::cli
