// Fuzzes the image file reader. Properties: a refused file changes nothing in the image it
// was loaded into, and its message can be made in both languages; an accepted file saved
// again and loaded back gives the same image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "files/image_file.h"

namespace {

using tarvo::Language;
using tarvo::RadioImage;

RadioImage patterned() {
    RadioImage image;
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        for (int j = 0; j < RadioImage::kBlockSize; ++j)
            image.set(b, j, static_cast<std::uint8_t>((b * 7 + j * 13) & 0xFF));
    }
    return image;
}

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const RadioImage before = patterned();
    RadioImage image = before;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (const auto error = tarvo::files::parseImageFile(in, "fuzz.dat", image)) {
        require(image == before);
        require(!error->message(Language::English).empty());
        require(!error->message(Language::Chinese).empty());
        return 0;
    }
    RadioImage reloaded;
    std::istringstream saved(tarvo::files::formatImageFile(image));
    require(!tarvo::files::parseImageFile(saved, "fuzz.dat", reloaded));
    require(reloaded == image);
    return 0;
}
