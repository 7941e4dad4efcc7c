/*
 * Checks the shared session's overlay window: its class name and class style, its popup style, its
 * colour key of black, and that it covers the whole primary screen. Also checks the presentation
 * parameters kept for device resets. Finally checks that a second StartUp fails at class
 * registration and leaves the running session able to pass.
 */
#include <gtest/gtest.h>

#include "app_session.h"
#include "device.h"
#include "win32/debug_output.h"
#include "win32/session_fixture.h"

namespace {

using StartUpTest = SessionTest;

TEST_F(StartUpTest, OverlayIsAFullScreenColourKeyedPopup)
{
    HWND window = Session.Window;
    wchar_t text[64] = {};
    GetClassNameW(window, text, 64);
    EXPECT_STREQ(text, L"Corvane Optimizer");
    GetWindowTextW(window, text, 64);
    EXPECT_STREQ(text, L"Corvane Optimizer v1.0");
    EXPECT_EQ(GetClassLongW(window, GCL_STYLE), CS_CLASSDC);

    // Windows adds WS_CLIPSIBLINGS to every top-level window.
    EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & ~(WS_VISIBLE | WS_CLIPSIBLINGS), static_cast<LONG>(WS_POPUP));
    EXPECT_TRUE(IsWindowVisible(window));
    const LONG ex_style = GetWindowLongW(window, GWL_EXSTYLE);
    // WS_EX_TRANSPARENT may be set or clear; with it masked off, the extended style must be
    // exactly WS_EX_LAYERED.
    EXPECT_EQ(ex_style & ~WS_EX_TRANSPARENT, WS_EX_LAYERED) << "only the click-through bit may change";
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYSCREEN));

    // The starting values differ from the expected ones, so the checks only pass if the call
    // really wrote them.
    COLORREF key = 1;
    BYTE alpha = 1;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window, &key, &alpha, &flags));
    EXPECT_EQ(key, RGB(0, 0, 0));
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY));
}

TEST_F(StartUpTest, DeviceKeepsThePresentationParametersForEveryReset)
{
    // Direct3D writes back what 0 and NULL stood for.
    const D3DPRESENT_PARAMETERS& p = gD3DPresentParams;
    EXPECT_EQ(p.BackBufferCount, 1u);
    EXPECT_TRUE(p.hDeviceWindow == nullptr || p.hDeviceWindow == Session.Window);
    EXPECT_EQ(p.MultiSampleType, D3DMULTISAMPLE_NONE);
    EXPECT_EQ(p.SwapEffect, D3DSWAPEFFECT_DISCARD);
    EXPECT_TRUE(p.Windowed);
    EXPECT_TRUE(p.EnableAutoDepthStencil);
    EXPECT_EQ(p.AutoDepthStencilFormat, D3DFMT_D16);
    EXPECT_EQ(p.Flags, 0u);
    EXPECT_EQ(p.PresentationInterval, static_cast<UINT>(D3DPRESENT_INTERVAL_ONE));
}

TEST_F(StartUpTest, FailsWithExitCodeOneWhenTheClassCannotBeRegistered)
{
    DebugOutputCapture output;
    AppSession second;  // the running session holds the class
    // The class name is already registered by the running session, so RegisterClassExW fails and
    // StartUp returns 1 before any window exists.
    EXPECT_EQ(StartUp(second), 1);
    EXPECT_EQ(second.Window, nullptr);
    // ERROR_CLASS_ALREADY_EXISTS
    EXPECT_EQ(output.Text(), "Corvane Optimizer: RegisterClassExW failed (HRESULT 0x80070582)\n");
    // A full pass on the shared session must still succeed after the failed second start.
    EXPECT_TRUE(Pass(Session)) << "the running session was disturbed";
}

}  // namespace
