#pragma once

#include <string>

#include "editors/factory_image.h"
#include "files/image_file.h"
#include "temp_dir.h"

namespace tarvo::cli {

// The factory image with block 300 (inside the whole-radio write) filled with `fill`, saved
// as `name` in `dir`.
inline RadioImage savedImage(const TempDir& dir, const std::string& name, std::uint8_t fill) {
    RadioImage image = factoryImage();
    image.fillBlock(300, fill);
    EXPECT_FALSE(files::saveImageFile(image, dir.file(name)));
    return image;
}

}  // namespace tarvo::cli
