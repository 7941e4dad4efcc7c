// Start-up failures need a process of their own: the shared session of the
// other tests holds the window class. ctest runs this suite alone.
#include <string>

#include <gtest/gtest.h>

#include "app_session.h"
#include "device.h"
#include "logo_decoder.h"
#include "support/program_state.h"
#include "win32/debug_output.h"
#include "win32/session_fixture.h"

namespace {

HWND gWindowAtFailure = nullptr;

HRESULT FailingCreateDevice(HWND window)
{
    gWindowAtFailure = window;
    return D3DERR_NOTAVAILABLE;
}

bool ClassRegistered()
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    return GetClassInfoExW(GetModuleHandleW(nullptr), kWindowClassName, &wc) != FALSE;
}

TEST(StartUpFailureTest, AFailedDeviceUndoesEverythingAndSaysWhy)
{
    if (ClassRegistered())
        GTEST_SKIP() << "needs a process without the shared session";
    ResetProgramState();
    DebugOutputCapture output;
    gCreateDeviceCall = FailingCreateDevice;
    AppSession session;
    const int code = StartUp(session);
    gCreateDeviceCall = RealCreateDevice;
    DrainMessages();  // the quit message the overlay's destruction posts

    EXPECT_EQ(code, 1);
    ASSERT_NE(gWindowAtFailure, nullptr);
    EXPECT_FALSE(IsWindow(gWindowAtFailure)) << "the overlay was left behind";
    EXPECT_EQ(session.Window, nullptr);
    EXPECT_FALSE(ClassRegistered()) << "the class stayed registered";
    EXPECT_EQ(gD3D, nullptr);
    EXPECT_EQ(gD3DDevice, nullptr);
    EXPECT_EQ(LogoDecoder(), nullptr);
    EXPECT_NE(output.Text().find("Corvane Optimizer: CreateDevice failed (HRESULT 0x8876086A)"), std::string::npos)
        << output.Text();

    // Nothing was left over: the same process starts, draws and ends cleanly,
    // and lets go of the logo decoder's library at the end.
    ASSERT_EQ(StartUp(session), 0);
    EXPECT_NE(LogoDecoder(), nullptr);
    EXPECT_TRUE(FramePass(session));
    EXPECT_TRUE(FramePass(session));
    EXPECT_TRUE(MainWindowDrawnInLastFrame());
    ShutDown(session);
    DrainMessages();
    EXPECT_EQ(LogoDecoder(), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"d3dx9_43.dll"), nullptr) << "the library was not freed";
    EXPECT_FALSE(ClassRegistered());
}

}  // namespace
