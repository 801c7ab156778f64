#pragma once

#include <filesystem>
#include <istream>
#include <string>

#include "core/alignment_table.h"
#include "core/language.h"
#include "files/file_error.h"

namespace tarvo::files {

// The adjustment file (".adj"): 16 lines, line i holding cells (i, 0) .. (i, 15) of the
// alignment table. Cells outside rows and columns 0..15 are not part of the file.
inline constexpr int kAdjustFileNumbers = 16 * 16;

std::string formatAdjustFile(const AlignmentTable& table);
// On failure `table` is untouched. Cells hold bytes, so values above 255 are refused.
FileResult parseAdjustFile(std::istream& in, const std::string& path, AlignmentTable& table);

FileResult saveAdjustFile(const AlignmentTable& table, const std::filesystem::path& path);
FileResult loadAdjustFile(const std::filesystem::path& path, AlignmentTable& table);

inline constexpr Bilingual kAdjustSaved{"调整参数保存完毕 ！",
                                        "Complete storing optional parameters."};
inline constexpr Bilingual kAdjustLoaded{"调整参数从文件调入成功 ！",
                                         "Succeed fold the optional parameters from file."};

}  // namespace tarvo::files
