#include <gtest/gtest.h>

#include "app/app_session.h"
#include "app/device.h"
#include "app/window_proc.h"

namespace {

// A real overlay-class window whose messages go through WndProc; no library
// context exists, so its handler passes every message on.
class WndProcTest : public testing::Test {
protected:
    void SetUp() override
    {
        instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = WndProc;
        wc.hInstance = instance;
        wc.lpszClassName = L"CorvaneWndProcTest";
        ASSERT_NE(RegisterClassExW(&wc), 0);
        window = CreateWindowExW(0, wc.lpszClassName, L"test", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, instance, nullptr);
        ASSERT_NE(window, nullptr);
        gResizeWidth = gResizeHeight = 0;
    }
    void TearDown() override
    {
        if (window)
            DestroyWindow(window);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        UnregisterClassW(L"CorvaneWndProcTest", instance);
    }
    HINSTANCE instance = nullptr;
    HWND window = nullptr;
};

TEST_F(WndProcTest, SizeIsRecordedForTheNextPassUnlessMinimised)
{
    EXPECT_EQ(WndProc(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600)), 0);
    EXPECT_EQ(gResizeWidth, 800u);
    EXPECT_EQ(gResizeHeight, 600u);
    WndProc(window, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
    EXPECT_EQ(gResizeWidth, 800u);
    WndProc(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(0, 500));
    EXPECT_EQ(gResizeWidth, 0u);  // kept pending until both are non-zero
    EXPECT_EQ(gResizeHeight, 500u);
}

}  // namespace
