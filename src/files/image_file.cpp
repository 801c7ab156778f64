/*
 * Reads and writes image files. Each block is written as one line of 19 numbers through
 * formatNumberLine. Reading takes exactly kImageFileNumbers numbers through readNumbers, with
 * isImageByte marking which of them must be bytes. fillImage copies the bytes into the image only
 * when the whole read succeeded.
 */
#include "files/image_file.h"

#include <vector>

#include "files/number_file.h"
#include "files/safe_file.h"

namespace tarvo::files {

namespace {
bool isImageByte(int k) {
    // The first three numbers of each line are header numbers that are not checked; k = 22 gives
    // 22 % 19 = 3, the first byte of block 1.
    return k % 19 >= 3;
}

void fillImage(const std::vector<std::uint8_t>& values, RadioImage& image) {
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        for (int j = 0; j < RadioImage::kBlockSize; ++j) {
            // Skips the three header numbers of each line: block 2, byte 0 is number 2 * 19 + 3 =
            // 41.
            image.set(b, j, values[static_cast<std::size_t>(b * 19 + 3 + j)]);
        }
    }
}
}  // namespace

std::string formatImageFile(const RadioImage& image) {
    std::string text;
    text.reserve(RadioImage::kBlocks * 80);
    std::vector<unsigned> numbers(19);
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        // Block 37 is written with the header numbers 2, 5 and 37.
        numbers[0] = static_cast<unsigned>(b / 16);
        numbers[1] = static_cast<unsigned>(b % 16);
        numbers[2] = static_cast<unsigned>(b);
        for (int j = 0; j < RadioImage::kBlockSize; ++j) {
            numbers[static_cast<std::size_t>(3 + j)] = image.get(b, j);
        }
        text += formatNumberLine(numbers);
    }
    return text;
}

FileResult parseImageFile(std::istream& in, const std::string& path, RadioImage& image) {
    NumberReadResult r = readNumbers(in, path, kImageFileNumbers, isImageByte);
    // Returning before fillImage leaves the image untouched on any error.
    if (r.error) return r.error;
    fillImage(r.values, image);
    return std::nullopt;
}

FileResult saveImageFile(const RadioImage& image, const std::filesystem::path& path) {
    return writeFileReplacing(path, formatImageFile(image));
}

FileResult loadImageFile(const std::filesystem::path& path, RadioImage& image) {
    NumberReadResult r = readNumberFile(path, kImageFileNumbers, isImageByte);
    if (r.error) return r.error;
    fillImage(r.values, image);
    return std::nullopt;
}

}  // namespace tarvo::files
