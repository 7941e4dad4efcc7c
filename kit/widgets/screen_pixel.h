// The one platform call of the kit: the colour of the screen under a point of
// the program's window, for the colour editor's picker. Each build defines it:
// the Windows program reads the screen, native builds link a fake.
#pragma once

#include <cstdint>

// What the read gives when the pixel cannot be read (Windows' CLR_INVALID).
constexpr uint32_t kScreenPixelUnreadable = 0xFFFFFFFF;

// The pixel as 0x00BBGGRR under (x, y) in the window's client coordinates,
// where the library's mouse position lives; kScreenPixelUnreadable on failure.
uint32_t ReadScreenPixel(int x, int y);
