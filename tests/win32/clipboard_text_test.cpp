#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "clipboard_read.h"
#include "clipboard_text.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "win32/session_fixture.h"

namespace {

using ClipboardTextTest = SessionTest;

// Puts `count` units of Unicode text on the clipboard as another program
// would, `fill` writing them; the block holds a NUL after them.
template <typename Fill>
bool SetClipboardUnits(size_t count, Fill fill)
{
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (count + 1) * sizeof(wchar_t));
    bool set = false;
    if (auto* units = static_cast<wchar_t*>(block != nullptr ? GlobalLock(block) : nullptr)) {
        fill(units);
        units[count] = 0;
        GlobalUnlock(block);
        set = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    }
    if (!set && block != nullptr)
        GlobalFree(block);
    CloseClipboard();
    return set;
}

bool SetClipboardUnits(const std::vector<wchar_t>& text)
{
    return SetClipboardUnits(text.size(),
                             [&](wchar_t* units) { std::memcpy(units, text.data(), text.size() * sizeof(wchar_t)); });
}

void EmptyTheClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

std::optional<std::string> Read(const char* text)
{
    return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
}

// What the library's own getter reads, from a context of its own: the
// overlay's context has the program's getter.
std::optional<std::string> ReadWithTheLibrarysGetter()
{
    ImGuiContext* own = ImGui::CreateContext();
    ImGuiContext* session = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(own);
    const ImGuiIO& io = ImGui::GetIO();
    std::optional<std::string> text = Read(io.GetClipboardTextFn(io.ClipboardUserData));
    ImGui::DestroyContext(own);
    ImGui::SetCurrentContext(session);
    return text;
}

// Without a room to keep to, the overlay's getter reads every clipboard as
// the library's own does: control characters, pairs, halves of pairs, the
// end at the first NUL, no text at all.
TEST_F(ClipboardTextTest, ReadsTheTextAsTheLibrarysOwnGetterDoes)
{
    ASSERT_EQ(ImGui::GetIO().GetClipboardTextFn, ReadClipboardText) << "the overlay reads with the library's getter";
    struct Case {
        const char* Name;
        std::vector<wchar_t> Units;
    };
    const Case cases[] = {
        {"letters and control characters", {'a', '\r', '\n', '\t', 0x01, 'b', 0x7F}},
        {"two and three bytes", {0xE9, 0x20AC, 0xFFFD, 0xF8FF}},
        {"pairs", {0xD83D, 0xDE00, 'x', 0xDBFF, 0xDFFF}},
        {"halves of pairs", {0xDE00, 'a', 0xD83D, 'b', 0xDE00, 0xD83D, 0xD83D}},
        {"text after a NUL", {'a', 0, 'b'}},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(SetClipboardUnits(c.Units));
        const std::optional<std::string> expected = ReadWithTheLibrarysGetter();
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(Read(ImGui::GetClipboardText()), expected);
    }
    EmptyTheClipboard();
    EXPECT_EQ(Read(ImGui::GetClipboardText()), ReadWithTheLibrarysGetter());
    EXPECT_EQ(Read(ImGui::GetClipboardText()), std::nullopt);
}

// A paste with room for 127 more characters makes 128 of a 64 MiB
// clipboard's characters into UTF-8, not 64 million, and leaves out the line
// breaks among them, which it would drop anyway.
TEST_F(ClipboardTextTest, A64MiBClipboardIsReadOnlyAsFarAsAPasteCanTake)
{
    constexpr size_t kUnits = size_t(64) << 20;
    ASSERT_TRUE(SetClipboardUnits(kUnits, [](wchar_t* units) {
        for (size_t i = 0; i < kUnits; i++)
            units[i] = i % 64 == 63 ? L'\n' : static_cast<wchar_t>(L'a' + i % 26);
    }));
    gPasteRoom = 127;
    const char* text = ImGui::GetClipboardText();
    gPasteRoom = kUnlimitedPasteRoom;
    EmptyTheClipboard();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::strlen(text), 128u) << "bytes made from the clipboard";
    const std::string start(text, 64);
    EXPECT_EQ(start, std::string("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijkm"));
}

// A clipboard of 64 MiB of line breaks before "abc" gives a paste "abc",
// without making a byte of the line breaks.
TEST_F(ClipboardTextTest, ThePasteGetsNoCharacterItWouldDrop)
{
    constexpr size_t kBreaks = size_t(64) << 20;
    ASSERT_TRUE(SetClipboardUnits(kBreaks + 3, [](wchar_t* units) {
        for (size_t i = 0; i < kBreaks; i++)
            units[i] = i % 2 == 0 ? L'\r' : L'\n';
        units[kBreaks] = L'a';
        units[kBreaks + 1] = L'b';
        units[kBreaks + 2] = L'c';
    }));
    GImGui->ClipboardHandlerData.clear();
    gPasteRoom = 127;
    const char* text = ImGui::GetClipboardText();
    gPasteRoom = kUnlimitedPasteRoom;
    EmptyTheClipboard();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "abc");
    EXPECT_LT(GImGui->ClipboardHandlerData.Capacity, 4096) << "the line breaks were made into UTF-8";
}

}  // namespace
