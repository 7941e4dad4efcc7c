/*
 * Screen reads return the tests' pixel, counting each and keeping its position.
 */
#include "support/fake_screen_pixel.h"

#include "screen_pixel.h"

FakeScreen gFakeScreen;

uint32_t ReadScreenPixel(int x, int y)
{
    gFakeScreen.Reads++;
    gFakeScreen.LastX = x;
    gFakeScreen.LastY = y;
    return gFakeScreen.Pixel;
}
