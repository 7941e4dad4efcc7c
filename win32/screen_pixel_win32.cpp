// The picker's screen read on Windows.
#include <windows.h>

#include "imgui.h"
#include "screen_pixel.h"

static_assert(CLR_INVALID == kScreenPixelUnreadable);

uint32_t ReadScreenPixel(int x, int y)
{
    // The overlay moves when its caption is dragged, so its client point is
    // turned into a screen point before the read.
    POINT point{x, y};
    if (HWND window = static_cast<HWND>(ImGui::GetMainViewport()->PlatformHandleRaw))
        ClientToScreen(window, &point);
    HDC screen = GetDC(nullptr);
    if (screen == nullptr)
        return kScreenPixelUnreadable;
    const COLORREF pixel = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return pixel;
}
