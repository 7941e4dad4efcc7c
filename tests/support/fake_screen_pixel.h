// The native builds' screen: one pixel value the tests set, and a record of
// where it was last read.
#pragma once

#include <cstdint>

struct FakeScreen {
    uint32_t Pixel = 0;  // what every read gives, 0x00BBGGRR
    int Reads = 0;
    int LastX = 0;
    int LastY = 0;
};

extern FakeScreen gFakeScreen;
