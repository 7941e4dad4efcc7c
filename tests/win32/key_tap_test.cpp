#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "device.h"
#include "element_registry.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "popup_names.h"
#include "search_state.h"
#include "win32/session_fixture.h"

namespace {

// The search field and the "Accent Color" swatch in the first search row, in
// screen pixels (the main window sits at 60, 60 on the overlay at 0, 0).
constexpr POINT kSearchField{200, 90};
constexpr POINT kAccentSwatch{472, 142};

// How long a slow pass waits: well past the library's 0.275 s repeat delay.
constexpr DWORD kSlowPassMs = 500;

struct Key {
    const char* Name;
    WORD Vk;
    bool Ctrl;
};

// Keys and clicks as the user makes them: hardware input, which reaches the
// overlay's window procedure through the message queue, translated into
// characters by the frame loop's pump.
void SendKey(WORD vk, bool down)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(1, &input, sizeof input), 1u);
}

void SendClick()
{
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(2, input, sizeof input[0]), 2u);
}

void PressKey(const Key& key)
{
    if (key.Ctrl)
        SendKey(VK_CONTROL, true);
    SendKey(key.Vk, true);
}

void ReleaseKey(const Key& key)
{
    SendKey(key.Vk, false);
    if (key.Ctrl)
        SendKey(VK_CONTROL, false);
}

ImVec4& AccentColor()
{
    return std::get<ColorElement>(gElementRegistry->Elements.at("Accent Color")).Color;
}

std::string SearchText()
{
    return gSearchState->Input;
}

class KeyTapTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        SetForegroundWindow(Session.Window);
        ASSERT_EQ(GetForegroundWindow(), Session.Window);
        saved_color = AccentColor();
    }
    void TearDown() override
    {
        // Whatever a failure left held goes up; the overlay closes.
        for (WORD vk : {WORD(VK_CONTROL), WORD(VK_BACK), WORD(VK_DELETE), WORD(VK_LEFT), WORD('V'), WORD(VK_TAB)})
            if (GetKeyState(vk) < 0)
                SendKey(vk, false);
        ImGui::ClearActiveID();
        std::memset(gSearchState->Input, 0, sizeof gSearchState->Input);
        gSearchState->Open = false;
        AccentColor() = saved_color;
        Passes(60);
        SessionTest::TearDown();
    }
    void Passes(int n)
    {
        for (int i = 0; i < n; i++)
            ASSERT_TRUE(Pass(Session));
    }
    // Passes until `done`, for at most a time that a loaded machine leaves room for.
    template <typename Done>
    bool PassesUntil(Done done)
    {
        const ULONGLONG deadline = GetTickCount64() + 30000;
        while (GetTickCount64() < deadline) {
            if (!Pass(Session))
                return false;
            if (done())
                return true;
            Sleep(5);
        }
        return false;
    }
    // A click where the interface is: the overlay takes the mouse only once
    // the interface under the cursor has made it solid.
    void ClickAt(POINT at)
    {
        SetCursorPos(at.x, at.y);
        ASSERT_TRUE(PassesUntil([&] { return (GetWindowLongW(Session.Window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) == 0; }))
            << "the interface never took the mouse at " << at.x << ", " << at.y;
        SendClick();
        Passes(3);
    }
    // The search field edited, holding `text`, its caret at the end.
    void EditSearch(const char* text)
    {
        ClickAt(kSearchField);
        ASSERT_TRUE(PassesUntil([] { return ImGui::GetActiveID() != 0; })) << "the click did not edit the field";
        Type("\x01", true);  // Ctrl+A: what follows replaces the field's text
        Type(text);
        ASSERT_EQ(SearchText(), text);
    }
    void Tap(const Key& key)
    {
        PressKey(key);
        ReleaseKey(key);
        Passes(3);
    }
    // Lower-case letters, digits and spaces, a tap each; with `ctrl`, control
    // characters as the Ctrl+letter chords that type them.
    void Type(const char* text, bool ctrl = false)
    {
        for (const char* c = text; *c != '\0'; c++) {
            const char letter = ctrl ? static_cast<char>('A' + *c - 1) : *c;
            Tap(Key{"", static_cast<WORD>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter), ctrl});
        }
    }
    // One tap, then a pass half a second later. With `during_stall` the
    // release comes while that pass resets the device, after its pump.
    void TapWithASlowPassAfter(const Key& key, bool during_stall)
    {
        PressKey(key);
        if (!during_stall) {
            ReleaseKey(key);
            Passes(1);
            Sleep(kSlowPassMs);
            Passes(1);
        } else {
            Passes(1);
            held_key = key;
            gDeviceScript.DuringReset = [] {
                ReleaseKey(held_key);
                Sleep(kSlowPassMs);
            };
            RECT client;
            GetClientRect(Session.Window, &client);
            gResizeWidth = static_cast<UINT>(client.right);
            gResizeHeight = static_cast<UINT>(client.bottom);
            Passes(1);
            gDeviceScript.DuringReset = nullptr;
            EXPECT_NE(gDeviceScript.Calls.find("ResetDevice"), std::string::npos) << "no reset stalled the pass";
        }
        Passes(5);
    }

    ImVec4 saved_color;
    static inline Key held_key{};
};

// A tap acts once however long the pass after it takes: for keys that make a
// control character the library queues their release behind, and for keys
// that don't, whether the release came before the slow pass or during its
// stall after the pump. Each starts from "abcdef", the caret `lefts` to the
// left of its end, and types `after` once the tap has played.
TEST_F(KeyTapTest, ATapActsOnceWhateverThePassAfterIt)
{
    struct Case {
        Key key;
        int lefts;
        const char* after;
        const char* expected;
    };
    const Case cases[] = {
        {{"Backspace", VK_BACK, false}, 0, "", "abcde"},
        {{"Ctrl+V", 'V', true}, 0, "", "abcdefxy"},
        {{"Delete", VK_DELETE, false}, 2, "", "abcdf"},
        {{"Left", VK_LEFT, false}, 0, "x", "abcdexf"},
    };
    ImGui::SetClipboardText("xy");
    const Key left{"Left", VK_LEFT, false};
    for (const bool during_stall : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.key.Name
                                            << (during_stall ? ", released during the stall" : ", released before it"));
            EditSearch("abcdef");
            for (int i = 0; i < c.lefts; i++)
                Tap(left);
            TapWithASlowPassAfter(c.key, during_stall);
            Type(c.after);
            EXPECT_EQ(SearchText(), c.expected);
        }
    }
}

// A key held down still repeats, also across a slow pass: held 0.1 s, then a
// half-second pass, then 0.1 s more, Backspace acts at once and then again
// once the 0.275 s delay has passed.
TEST_F(KeyTapTest, AHeldKeyStillRepeatsAcrossASlowPass)
{
    EditSearch("abcdefghijklmnopqrst");
    const Key backspace{"Backspace", VK_BACK, false};
    PressKey(backspace);
    const auto hold = [this](DWORD ms) {
        const ULONGLONG end = GetTickCount64() + ms;
        while (GetTickCount64() < end) {
            Passes(1);
            Sleep(5);
        }
    };
    hold(100);
    Sleep(kSlowPassMs);
    hold(100);
    ReleaseKey(backspace);
    Passes(5);
    const size_t left = SearchText().size();
    EXPECT_LE(left, 18u) << "Backspace held 0.7 s did not repeat";
    EXPECT_GE(left, 4u) << "Backspace repeated faster than every 0.05 s";
}

// The colour editor's fields: R, Ctrl+A, "12", Tab, "34", Tab, "56", Enter,
// the pass after the first Tab slow, gives the colour 12, 34, 56.
TEST_F(KeyTapTest, ASlowPassAfterTabInTheColourFieldsMovesOneField)
{
    EditSearch("accent color");
    ClickAt(kAccentSwatch);
    const std::string popup_name = std::string(kColorEditPopupName) + "Accent Color";
    ImGuiWindow* popup = nullptr;
    ASSERT_TRUE(PassesUntil([&] {
        popup = ImGui::FindWindowByName(popup_name.c_str());
        return popup != nullptr && popup->Active;
    })) << "the swatch opened no colour editor";
    Passes(60);  // settled in its place
    const ImVec2 red = popup->Pos + ImVec2(30, 314);  // the first field of the row under the hue bar
    ClickAt(POINT{static_cast<LONG>(red.x), static_cast<LONG>(red.y)});
    Type("\x01", true);
    Type("12");
    TapWithASlowPassAfter(Key{"Tab", VK_TAB, false}, false);
    Type("34");
    Tap(Key{"Tab", VK_TAB, false});
    Type("56");
    Tap(Key{"Enter", VK_RETURN, false});
    const ImVec4 color = AccentColor();
    EXPECT_EQ(static_cast<int>(color.x * 255 + 0.5f), 12);
    EXPECT_EQ(static_cast<int>(color.y * 255 + 0.5f), 34);
    EXPECT_EQ(static_cast<int>(color.z * 255 + 0.5f), 56);
}

}  // namespace
