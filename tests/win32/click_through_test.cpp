#include <gtest/gtest.h>

#include "imgui.h"
#include "win32/session_fixture.h"

namespace {

// Screen points over the main window (at 60, 60, 920 x 580) and over the
// overlay's empty black area.
constexpr POINT kOverInterface{500, 300};
constexpr POINT kOverBlack{1100, 700};

bool ClickThrough(HWND window)
{
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0;
}

WNDPROC gOverlayProc = nullptr;
int gStyleWrites = 0;

// Counts the overlay's style changes on their way to WndProc.
LRESULT WINAPI CountingProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam)
{
    if (msg == WM_STYLECHANGED && wparam == static_cast<WPARAM>(GWL_EXSTYLE))
        gStyleWrites++;
    return CallWindowProcW(gOverlayProc, window, msg, wparam, lparam);
}

class ClickThroughTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        gStyleWrites = 0;
        gOverlayProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(Session.Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
    }
    void TearDown() override
    {
        SetWindowLongPtrW(Session.Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gOverlayProc));
        if (other != nullptr)
            DestroyWindow(other);
        SetForegroundWindow(Session.Window);
        SessionTest::TearDown();
    }
    // Puts the cursor at a screen point and runs passes until the overlay's
    // click-through state is the one wanted, for at most a time that a loaded
    // machine leaves room for. While the focused overlay still tracks the
    // mouse, its backend waits for Wine's WM_MOUSELEAVE, which comes from a
    // timer, before it reads the cursor.
    bool PassesUntil(POINT cursor, bool click_through)
    {
        SetCursorPos(cursor.x, cursor.y);
        const ULONGLONG deadline = GetTickCount64() + 30000;
        while (GetTickCount64() < deadline) {
            if (!Pass(Session))
                return false;
            if (ClickThrough(Session.Window) == click_through)
                return true;
            Sleep(10);
        }
        return false;
    }
    // A small window of the program's own elsewhere on the screen takes the focus.
    void FocusAnotherWindow()
    {
        other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 1200, 20, 60, 40, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(other, nullptr);
        SetForegroundWindow(other);
        ASSERT_EQ(GetForegroundWindow(), other);
    }
    HWND other = nullptr;
};

TEST_F(ClickThroughTest, SolidExactlyWhileTheInterfaceWantsTheMouseWrittenOnlyOnChange)
{
    ASSERT_TRUE(PassesUntil(kOverBlack, true));
    ASSERT_TRUE(PassesUntil(kOverInterface, false));
    EXPECT_TRUE(ImGui::GetIO().WantCaptureMouse);
    const int writes = gStyleWrites;
    for (int i = 0; i < 3; i++)
        Pass(Session);
    EXPECT_FALSE(ClickThrough(Session.Window));
    EXPECT_EQ(gStyleWrites, writes) << "the style was written without a change";

    ASSERT_TRUE(PassesUntil(kOverBlack, true));
    EXPECT_FALSE(ImGui::GetIO().WantCaptureMouse);
    EXPECT_EQ(gStyleWrites, writes + 1);
}

TEST_F(ClickThroughTest, HoveringTheInterfaceMakesItSolidWhileAnotherWindowHasTheFocus)
{
    ASSERT_TRUE(PassesUntil(kOverBlack, true));
    FocusAnotherWindow();
    // A click-through overlay gets no mouse messages and the backend reads
    // the cursor only for the focused window: the frame loop must feed it.
    EXPECT_TRUE(PassesUntil(kOverInterface, false));
    EXPECT_EQ(GetForegroundWindow(), other);
}

}  // namespace
