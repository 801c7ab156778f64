#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/language.h"
#include "files/file_error.h"

namespace tarvo::cli {

// Why a folder cannot take a new file (missing, not a folder, not writable), or nothing; in
// `language`.
std::optional<std::string> folderProblem(const std::filesystem::path& folder,
                                         Language language = Language::English);
// Why `file` cannot be written (its folder, or the path is a folder, not a regular file or a
// file the user may not write), or nothing. A file of the user's own without its owner's write
// bit (made read-only on purpose) counts as not writable for a privileged user too, who would
// pass every access check.
std::optional<std::string> saveTargetProblem(const std::filesystem::path& file,
                                             Language language = Language::English);
// The line that refuses to save `what` to `file` ("cannot save the read to out.dat: out.dat is
// not writable"), or nothing when it can be written. Every command that writes a file asks it
// before it does anything else (before a radio is woken), and then exits with failure.
// `what` names the data ({"读出的数据", "the read"}).
std::optional<std::string> saveRefusal(const Bilingual& what, const std::filesystem::path& file,
                                       Language language);

// What the commands save, as their refusals name it.
namespace saved {
inline constexpr Bilingual kRead{"读出的数据", "the read"};
inline constexpr Bilingual kReport{"报告", "the report"};
inline constexpr Bilingual kFactoryImage{"出厂参数", "the factory image"};
inline constexpr Bilingual kChannels{"信道", "the channels"};
inline constexpr Bilingual kImportedChannels{"导入的信道", "the imported channels"};
}  // namespace saved

// "20261213-031500": local date and time for file names.
std::string fileTimestamp();

// Saves data that could not be saved where it was meant to go into the temporary folder, by
// `save`, under a new name that names `what` and the time and ends in `extension`; the path
// written, or nothing when that failed too.
std::optional<std::filesystem::path> saveToTemporaryFolder(
    const std::string& what, const std::string& extension,
    const std::function<files::FileResult(const std::filesystem::path&)>& save);

}  // namespace tarvo::cli
