// icon-contact-sheet: draws the sixteen icons at 12, 28 and 128 pixels into one
// PNG so people can look at them.
//   icon-contact-sheet FONT.ttf OUT.png [--zoom N]
// Each icon sits on a grey square showing its em box, as the interface places it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "imstb_truetype.h"

// The system's stb package (libstb-dev); this tool holds its one compiled copy.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3, rows top to bottom
};

constexpr int kSizes[] = {12, 28, 128};
constexpr int kMargin = 16;
constexpr uint8_t kPaper = 255, kEmBox = 225, kInk = 16;

void Fill(RgbImage& img, int x0, int y0, int w, int h, uint8_t grey) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            for (int k = 0; k < 3; ++k) img.rgb[(static_cast<size_t>(y) * img.width + x) * 3 + k] = grey;
}

// Darkens the image by the glyph's coverage; the glyph's box is placed
// relative to the em's top-left corner at (left, top).
void DrawGlyph(RgbImage& img, const stbtt_fontinfo& font, int glyph, int size, int left, int top) {
    const float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(size));
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    std::vector<unsigned char> cov(static_cast<size_t>(w) * h);
    stbtt_MakeGlyphBitmap(&font, cov.data(), w, h, w, scale, scale, glyph);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int px = left + x0 + x, py = top + size + y0 + y;  // baseline at the em's bottom
            if (px < 0 || py < 0 || px >= img.width || py >= img.height) continue;
            for (int k = 0; k < 3; ++k) {
                uint8_t& c = img.rgb[(static_cast<size_t>(py) * img.width + px) * 3 + k];
                c = static_cast<uint8_t>(c + (kInk - c) * cov[static_cast<size_t>(y) * w + x] / 255);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FONT.ttf OUT.png [--zoom N]\n", argv[0]);
        return 2;
    }
    const int zoom = argc >= 5 && std::string(argv[3]) == "--zoom" ? std::max(1, std::atoi(argv[4])) : 1;
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo font;
    if (ttf.empty() || !stbtt_InitFont(&font, ttf.data(), 0)) {
        std::fprintf(stderr, "cannot read the font %s\n", argv[1]);
        return 1;
    }

    int width = 0, height = kMargin;
    for (int size : kSizes) {
        width = std::max(width, 2 * kMargin + 16 * size + 15 * std::max(8, size / 4));
        height += size + kMargin;
    }
    RgbImage sheet{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3, kPaper)};
    int top = kMargin;
    for (int size : kSizes) {
        const int gap = std::max(8, size / 4);
        for (int letter = 0; letter < 16; ++letter) {
            const int left = kMargin + letter * (size + gap);
            Fill(sheet, left, top, size, size, kEmBox);
            DrawGlyph(sheet, font, stbtt_FindGlyphIndex(&font, 'A' + letter), size, left, top);
        }
        top += size + kMargin;
    }

    RgbImage out{width * zoom, height * zoom, {}};
    out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int k = 0; k < 3; ++k)
                out.rgb[(static_cast<size_t>(y) * out.width + x) * 3 + k] =
                    sheet.rgb[(static_cast<size_t>(y / zoom) * width + x / zoom) * 3 + k];
    if (!stbi_write_png(argv[2], out.width, out.height, 3, out.rgb.data(), out.width * 3)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
