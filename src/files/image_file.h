#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

#include "core/language.h"
#include "core/radio_image.h"
#include "files/file_error.h"

namespace tarvo::files {

// The image file (".dat"): 1025 lines, line b for block b, each with the 19 numbers
// b div 16, b mod 16, b and the 16 bytes of the block.
inline constexpr int kImageFileNumbers = RadioImage::kBlocks * 19;

std::string formatImageFile(const RadioImage& image);

// Parses image file text. On success `image` holds the file's blocks; on failure it is
// untouched. The three header numbers of each line are not checked.
FileResult parseImageFile(std::istream& in, const std::string& path, RadioImage& image);

FileResult saveImageFile(const RadioImage& image, const std::filesystem::path& path);
FileResult loadImageFile(const std::filesystem::path& path, RadioImage& image);

// The messages of a completed save and load.
inline constexpr Bilingual kImageSaved{"参数保存完毕 ！", "Complete storing  parameter."};
inline constexpr Bilingual kImageLoaded{"参数从文件调入成功 ！",
                                        "Succeed fold the parameter from file."};

}  // namespace tarvo::files
