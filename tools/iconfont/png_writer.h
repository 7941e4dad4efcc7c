// Writes 8-bit RGB images as PNG files, stored without compression: the
// contact sheet is small and only needs to open in an image viewer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace iconfont {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3, rows top to bottom
};

std::vector<uint8_t> EncodePng(const RgbImage& image);
bool WritePng(const std::string& path, const RgbImage& image);

}  // namespace iconfont
