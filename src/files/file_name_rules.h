#pragma once

#include <filesystem>

#include <string>
#include <string_view>

#include "core/language.h"
#include "core/prompt.h"

namespace tarvo::files {

// The file name suffixes of image files and adjustment files, in lower case.
inline constexpr std::string_view kImageSuffix = ".dat";
inline constexpr std::string_view kAdjustSuffix = ".adj";

// Whether a file name is an adjustment file's (".adj", in any case); any other is taken for an
// image file.
bool isAdjustFileName(const std::filesystem::path& file);

// The four file dialogs: image files (".dat") and adjustment files (".adj"), open and save.
enum class FileDialogKind { OpenImage, SaveImage, OpenAdjust, SaveAdjust };

enum class NameCheck { Ok, ForbiddenCharacter, BadSuffix };

// Checks a name typed into a file dialog: no "*", "$", "/", "#" or backslash, and the last
// four characters exactly the dialog's suffix in lower case or in upper case.
NameCheck checkFileName(FileDialogKind kind, std::string_view name);

// The message for a refused name, with the dialog's own texts (title "Operate prompt").
BilingualMessage fileNameMessage(FileDialogKind kind, NameCheck check);

// The path a confirmed name stands for: the folder of the directory list + "/" + name for
// image files; the name alone (relative to the application's current folder) for adjustment
// files.
std::string filePathFor(FileDialogKind kind, std::string_view folder, std::string_view name);

}  // namespace tarvo::files
