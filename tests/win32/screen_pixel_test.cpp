#include <gtest/gtest.h>

#include "imgui.h"
#include "screen_pixel.h"
#include "win32/session_fixture.h"

namespace {

constexpr COLORREF kPatchColor = RGB(10, 200, 30);
constexpr RECT kPatch{300, 200, 340, 240};  // on the screen

// A small topmost window filled with kPatchColor, and the overlay moved off
// the screen's corner, as a drag on its caption leaves it.
class ScreenPixelTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hbrBackground = brush = CreateSolidBrush(kPatchColor);
        wc.lpszClassName = L"ScreenPixelPatch";
        RegisterClassExW(&wc);
        patch = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE,
                                kPatch.left, kPatch.top, kPatch.right - kPatch.left, kPatch.bottom - kPatch.top,
                                nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(patch, nullptr);
        SetWindowPos(Session.Window, nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateWindow(patch);
        // Wine paints through the X server, later on a loaded machine: wait
        // until the screen shows the patch, read without the overlay.
        const ULONGLONG deadline = GetTickCount64() + 30000;
        while (!PatchOnScreen() && GetTickCount64() < deadline) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            Sleep(10);
        }
        ASSERT_TRUE(PatchOnScreen());
    }
    static bool PatchOnScreen()
    {
        HDC screen = GetDC(nullptr);
        const COLORREF seen = GetPixel(screen, (kPatch.left + kPatch.right) / 2, (kPatch.top + kPatch.bottom) / 2);
        ReleaseDC(nullptr, screen);
        return seen == kPatchColor;
    }
    void TearDown() override
    {
        if (patch != nullptr)
            DestroyWindow(patch);
        UnregisterClassW(L"ScreenPixelPatch", GetModuleHandleW(nullptr));
        DeleteObject(brush);
        SetWindowPos(Session.Window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SessionTest::TearDown();
    }
    HWND patch = nullptr;
    HBRUSH brush = nullptr;
};

TEST_F(ScreenPixelTest, AClientPointOfTheMovedOverlayIsReadWhereItLiesOnTheScreen)
{
    POINT origin{0, 0};
    ClientToScreen(Session.Window, &origin);
    ASSERT_EQ(origin.x, 100);
    ASSERT_EQ(origin.y, 50);
    // The patch's middle, in the overlay's client coordinates.
    EXPECT_EQ(ReadScreenPixel(320 - 100, 220 - 50), kPatchColor);
    // The same numbers as a screen point would lie beside the patch.
    EXPECT_NE(ReadScreenPixel(320, 220), kPatchColor);
    // Off the screen nothing can be read.
    EXPECT_EQ(ReadScreenPixel(-30000, -30000), kScreenPixelUnreadable);
}

}  // namespace
