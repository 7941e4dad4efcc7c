#include <vector>

#include <gtest/gtest.h>

#include "app_session.h"
#include "device.h"
#include "win32/session_fixture.h"
#include "window_proc.h"

namespace {

// Every message the test window gets through its class procedure, which
// hands it on to WndProc: what DefWindowProcW sends back shows up here.
std::vector<UINT> gReceived;

LRESULT WINAPI RecordingProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam)
{
    gReceived.push_back(msg);
    return WndProc(window, msg, wparam, lparam);
}

constexpr wchar_t kClassName[] = L"CorvaneWndProcTest";
// Partly off screen, so that screen coordinates in the caption band go negative.
constexpr RECT kWindowRect{-100, -50, 300, 250};

// A real popup window like the overlay whose messages go through WndProc; no
// library context exists, so the library's handler passes every message on.
class WndProcTest : public testing::Test {
protected:
    void SetUp() override
    {
        instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = instance;
        wc.lpszClassName = kClassName;
        ASSERT_NE(RegisterClassExW(&wc), 0);
        window = CreateWindowExW(0, kClassName, L"test", WS_POPUP, kWindowRect.left, kWindowRect.top,
                                 kWindowRect.right - kWindowRect.left, kWindowRect.bottom - kWindowRect.top, nullptr,
                                 nullptr, instance, nullptr);
        ASSERT_NE(window, nullptr);
        DrainMessages();
        gResizeWidth = gResizeHeight = 0;
        gReceived.clear();
    }
    void TearDown() override
    {
        if (IsWindow(window))
            DestroyWindow(window);
        DrainMessages();
        UnregisterClassW(kClassName, instance);
    }
    static bool Received(UINT msg)
    {
        for (UINT m : gReceived)
            if (m == msg)
                return true;
        return false;
    }
    // The exit code of the pending quit message, or -1 when there is none.
    static int TakeQuitCode()
    {
        MSG msg;
        return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) ? static_cast<int>(msg.wParam) : -1;
    }
    HINSTANCE instance = nullptr;
    HWND window = nullptr;
};

// Each step acts on what the steps before it left pending.
struct SizeStep {
    WPARAM Kind;
    WORD Width, Height;
    uint32_t PendingWidth, PendingHeight;
};

TEST_F(WndProcTest, SizeIsRecordedForTheNextPassUnlessMinimised)
{
    const SizeStep steps[] = {
        {SIZE_RESTORED, 800, 600, 800, 600},
        {SIZE_MINIMIZED, 0, 0, 800, 600},  // minimising records nothing
        {SIZE_MAXIMIZED, 1280, 800, 1280, 800},
        {SIZE_RESTORED, 0, 500, 0, 500},  // kept pending until both are non-zero
        {SIZE_RESTORED, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},  // unsigned halves
    };
    for (const SizeStep& step : steps) {
        SCOPED_TRACE(testing::Message() << "WM_SIZE " << step.Kind << " " << step.Width << "x" << step.Height);
        EXPECT_EQ(WndProc(window, WM_SIZE, step.Kind, MAKELPARAM(step.Width, step.Height)), 0);
        EXPECT_EQ(gResizeWidth, step.PendingWidth);
        EXPECT_EQ(gResizeHeight, step.PendingHeight);
    }
}

struct HitCase {
    int ScreenX, ScreenY;
    LRESULT Default;   // what DefWindowProcW answers there
    LRESULT Expected;  // what WndProc answers
};

TEST_F(WndProcTest, TopSixtyClientRowsAreTheCaption)
{
    // The window's client area starts at screen y -50, so client y = screen y + 50.
    const HitCase cases[] = {
        {0, -50, HTCLIENT, HTCAPTION},    // client y 0, at negative screen y
        {-80, 0, HTCLIENT, HTCAPTION},    // negative screen x
        {0, 9, HTCLIENT, HTCAPTION},      // client y 59
        {0, 10, HTCLIENT, HTCLIENT},      // client y 60: an ordinary client click
        {0, 200, HTCLIENT, HTCLIENT},     // client y 250
        {350, 0, HTNOWHERE, HTNOWHERE},   // right of the window, in the band's rows
        {0, -60, HTNOWHERE, HTNOWHERE},   // above the window
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen (" << c.ScreenX << ", " << c.ScreenY << ")");
        const LPARAM at = MAKELPARAM(c.ScreenX, c.ScreenY);
        ASSERT_EQ(DefWindowProcW(window, WM_NCHITTEST, 0, at), c.Default);
        EXPECT_EQ(WndProc(window, WM_NCHITTEST, 0, at), c.Expected);
    }
}

TEST_F(WndProcTest, KeyMenuIsSwallowedAndOtherSystemCommandsReachTheDefault)
{
    for (WPARAM command : {WPARAM(SC_KEYMENU), WPARAM(SC_KEYMENU | 0x000F)}) {
        for (LPARAM key : {LPARAM(0), LPARAM(' '), LPARAM('f')}) {
            EXPECT_EQ(WndProc(window, WM_SYSCOMMAND, command, key), 0);
        }
    }
    EXPECT_TRUE(gReceived.empty());
    EXPECT_EQ(TakeQuitCode(), -1);

    // SC_CLOSE goes to DefWindowProcW, which closes the window, whose
    // destruction posts the quit message.
    WndProc(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(Received(WM_CLOSE));
    EXPECT_TRUE(Received(WM_DESTROY));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(TakeQuitCode(), 0);
}

TEST_F(WndProcTest, DestroyPostsQuitWithExitCodeZero)
{
    EXPECT_EQ(TakeQuitCode(), -1);
    EXPECT_EQ(WndProc(window, WM_DESTROY, 0, 0), 0);
    EXPECT_EQ(TakeQuitCode(), 0);
}

using WndProcWithLibraryTest = SessionTest;

TEST_F(WndProcWithLibraryTest, TheLibrarysAnswerComesFirst)
{
    // The backend sets the cursor over the client area and answers 1; the
    // default handler would answer 0 for a class without a cursor.
    const LPARAM client = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    ASSERT_EQ(DefWindowProcW(Session.Window, WM_SETCURSOR, reinterpret_cast<WPARAM>(Session.Window), client), 0);
    EXPECT_EQ(WndProc(Session.Window, WM_SETCURSOR, reinterpret_cast<WPARAM>(Session.Window), client), 1);
}

}  // namespace
