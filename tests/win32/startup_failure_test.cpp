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

HWND NoWindow(HINSTANCE)
{
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}

HWND NoWindowNoReason(HINSTANCE)
{
    SetLastError(ERROR_SUCCESS);
    return nullptr;
}

BOOL NoColourKey(HWND)
{
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

struct WindowFailureCase {
    const char* Name;
    WindowCalls Calls;
    int ExitCode;
    const char* Report;  // all that is written
};

const WindowFailureCase kWindowFailureCases[] = {
    {"NoWindow", {NoWindow, kRealWindowCalls.SetColourKey}, 1,
     "Corvane Optimizer: CreateWindowExW failed (HRESULT 0x80070008)\n"},
    {"NoWindowNoReason", {NoWindowNoReason, kRealWindowCalls.SetColourKey}, 1,
     "Corvane Optimizer: CreateWindowExW failed\n"},
    // Not among the failures that end the program: it runs, with an overlay
    // that is never shown, and says why.
    {"NoColourKey", {kRealWindowCalls.CreateOverlay, NoColourKey}, 0,
     "Corvane Optimizer: SetLayeredWindowAttributes failed (HRESULT 0x80070057)\n"},
};

TEST(StartUpFailureTest, FailedWindowCallsAreReportedWithTheirLastError)
{
    if (ClassRegistered())
        GTEST_SKIP() << "needs a process without the shared session";
    for (const WindowFailureCase& c : kWindowFailureCases) {
        SCOPED_TRACE(c.Name);
        ResetProgramState();
        DebugOutputCapture output;
        gWindowCalls = c.Calls;
        AppSession session;
        const int code = StartUp(session);
        gWindowCalls = kRealWindowCalls;

        EXPECT_EQ(code, c.ExitCode);
        EXPECT_EQ(output.Text(), c.Report);
        if (code == 0) {
            ASSERT_NE(session.Window, nullptr);
            COLORREF key;
            BYTE alpha;
            DWORD flags;
            EXPECT_FALSE(GetLayeredWindowAttributes(session.Window, &key, &alpha, &flags));
            EXPECT_TRUE(FramePass(session));
            EXPECT_TRUE(FramePass(session));
            EXPECT_TRUE(MainWindowDrawnInLastFrame());
            ShutDown(session);
            DrainMessages();
        } else {
            EXPECT_EQ(session.Window, nullptr);
            EXPECT_EQ(gD3D, nullptr);
        }
        EXPECT_FALSE(ClassRegistered()) << "the class stayed registered";
    }
}

}  // namespace
