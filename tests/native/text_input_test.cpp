#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "clipboard_read.h"
#include "kit_colors.h"
#include "kit_item.h"
#include "support/draw_inspect.h"
#include "support/kit_fixture.h"
#include "support/text_script.h"
#include "support/text_vertices.h"
#include "text_input.h"
#include "widget_anim_map.h"

namespace {

constexpr ImU32 kTextColor = IM_COL32(255, 0, 0, 255);
constexpr float kOffset = 10;
constexpr float kInset = 4;
constexpr float kAdvance = 7;  // every glyph of the library's default font at 13 px

// The text core in a host widget, as the kit's fields call it: an item of
// 200 x 30 at (100, 100) in a plain window, the library's default font.
class TextInputTest : public KitTest {
protected:
    char Buf[64] = "";
    int Size = sizeof Buf;
    bool Centred = false;
    bool OnForeground = false;
    bool CoverWithWindow = false;  // a window over the field
    bool TakeActiveIdFirst = false;  // something earlier in the frame takes the active ID
    bool SkipItems = false;          // the host window lays out no items this frame
    ImU32 TextColor = kTextColor;
    bool Active = false;
    bool Changed = false;
    KitItem Item{};

    void SetUp() override
    {
        KitTest::SetUp();
        Ui.MoveMouse(ImVec2(5, 5));
        Frame();
    }
    void Frame()
    {
        Ui.Frame([this] {
            if (TakeActiveIdFirst)
                ImGui::ClearActiveID();
            BeginTestWindow("host", ImVec2(100, 100), ImVec2(400, 200));
            ImGui::GetCurrentWindow()->SkipItems |= SkipItems;
            Item = BeginKitItem("field", ImVec2(200, 30));
            Changed = KitInputTextEx("field", "", Buf, Size, kOffset, kInset, TextColor, Centred, &Item.Bb, &Active, 0,
                                     nullptr, nullptr, OnForeground);
            ImGui::End();
            if (CoverWithWindow) {
                BeginTestWindow("cover", ImVec2(90, 90), ImVec2(300, 60));
                ImGui::End();
            }
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    void Play(const std::vector<TextStep>& steps)
    {
        PlayScript(Ui, steps, [this] { Frame(); });
    }
    // A single click: the frames after it outlast the double-click time.
    void Click(ImVec2 at, ImGuiKeyChord mods = 0)
    {
        Ui.MoveMouse(at);
        SetModifiers(Ui, mods, true);
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frame();
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        SetModifiers(Ui, mods, false);
        Frames(20);
    }
    void Press() { Ui.MouseButton(ImGuiMouseButton_Left, true); Frame(); }
    void Release() { Ui.MouseButton(ImGuiMouseButton_Left, false); Frame(); }
    // A point on the text line, `chars` glyphs right of the text's left end.
    ImVec2 AtChar(float chars) const { return ImVec2(TextLeft() + chars * kAdvance, Item.Bb.GetCenter().y); }
    float TextLeft() const
    {
        return Centred ? Item.Bb.Min.x + (Item.Bb.GetWidth() - Anim().TextWidth) * 0.5f : Item.Bb.Min.x + kOffset;
    }
    // A click at the frame's right end: past a short text, so the cursor goes to its end.
    void Activate() { Click(ImVec2(Item.Bb.Max.x - 2, Item.Bb.GetCenter().y)); }
    static ImGuiInputTextState& State() { return GImGui->InputTextState; }
    InputTextAnim& Anim() const { return FindAnimRecord<InputTextAnim>(Item.Id); }
    std::string Text() const { return Buf; }
    // Ctrl+V in a field of `size` bytes holding `text`, once `select` has played.
    void PasteInto(const char* text, int size, const std::vector<TextStep>& select)
    {
        SetText(text, size);
        Activate();
        Play(select);
        Play({Keys(ImGuiMod_Ctrl | ImGuiKey_V)});
    }
    void SetText(const char* text, int size)
    {
        Size = size;
        std::memset(Buf, 0, sizeof Buf);
        std::memcpy(Buf, text, std::strlen(text) + 1);
    }
};

// The third and fourth characters selected ("cd" of "abcdef").
std::vector<TextStep> SelectCd()
{
    return {Keys(ImGuiKey_Home), Keys(ImGuiKey_RightArrow), Keys(ImGuiKey_RightArrow),
            Keys(ImGuiMod_Shift | ImGuiKey_RightArrow), Keys(ImGuiMod_Shift | ImGuiKey_RightArrow)};
}

TEST_F(TextInputTest, TypingRewritesTheBufferAndReportsItOnThatFrame)
{
    Activate();
    EXPECT_TRUE(Active);
    EXPECT_FALSE(Changed);
    Play({Type("h\xC3\xA9llo")});
    EXPECT_EQ(Text(), "h\xC3\xA9llo");
    EXPECT_TRUE(Changed);
    Frame();
    EXPECT_FALSE(Changed);
    EXPECT_TRUE(Active);
}

// Windows hands over typed characters as UTF-16 units, halves of a pair
// among them: the buffer stays UTF-8 whatever arrives.
TEST_F(TextInputTest, LoneSurrogatesArriveAsTheReplacementCharacter)
{
    struct Case {
        const char* name;
        std::vector<ImWchar16> units;
        const char* expected;
    };
    const Case cases[] = {
        {"low half alone", {0xDC00, 'a'}, "\xEF\xBF\xBD" "a"},
        {"high half, then a letter", {0xD83D, 'a'}, "\xEF\xBF\xBD" "a"},
        {"two low halves", {0xDFFF, 0xDE00}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a whole pair", {0xD83D, 0xDE00, 'b'}, "\xEF\xBF\xBD" "b"},  // no room above U+FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetText("", 64);
        Activate();
        for (ImWchar16 unit : c.units)
            ImGui::GetIO().AddInputCharacterUTF16(unit);
        Frame();
        EXPECT_EQ(Text(), c.expected);
        Click(ImVec2(5, 5));  // ends the edit
    }
}

// Keyboard editing on "one two, three" with the cursor at its end.
TEST_F(TextInputTest, KeyboardEditing)
{
    struct Case {
        const char* name;
        std::vector<TextStep> steps;
        const char* expected;
    };
    const Case cases[] = {
        {"word left and type", {Keys(ImGuiMod_Ctrl | ImGuiKey_LeftArrow), Type("X")}, "one two, Xthree"},
        {"two words left", {Keys(ImGuiMod_Ctrl | ImGuiKey_LeftArrow), Keys(ImGuiMod_Ctrl | ImGuiKey_LeftArrow), Type("X")},
         "one twoX, three"},  // a separator starts a word of its own
        {"word right from home", {Keys(ImGuiKey_Home), Keys(ImGuiMod_Ctrl | ImGuiKey_RightArrow), Type("X")},
         "one Xtwo, three"},
        {"ctrl+backspace", {Keys(ImGuiMod_Ctrl | ImGuiKey_Backspace)}, "one two, "},
        {"ctrl+delete from home", {Keys(ImGuiKey_Home), Keys(ImGuiMod_Ctrl | ImGuiKey_Delete)}, "two, three"},
        {"shift+home replaces", {Keys(ImGuiMod_Shift | ImGuiKey_Home), Type("Z")}, "Z"},
        {"left, delete", {Keys(ImGuiKey_LeftArrow), Keys(ImGuiKey_Delete)}, "one two, thre"},
        {"select all, cut, paste twice", {Keys(ImGuiMod_Ctrl | ImGuiKey_A), Keys(ImGuiMod_Ctrl | ImGuiKey_X),
                                          Keys(ImGuiMod_Ctrl | ImGuiKey_V), Keys(ImGuiMod_Ctrl | ImGuiKey_V)},
         "one two, threeone two, three"},
        {"copy a selection, paste at home", {Keys(ImGuiMod_Shift | ImGuiKey_LeftArrow), Keys(ImGuiMod_Ctrl | ImGuiKey_C),
                                             Keys(ImGuiKey_Home), Keys(ImGuiMod_Shift | ImGuiKey_Insert)},
         "eone two, three"},
        {"undo, redo", {Type("ab"), Keys(ImGuiMod_Ctrl | ImGuiKey_Z), Keys(ImGuiMod_Ctrl | ImGuiKey_Z),
                        Keys(ImGuiMod_Ctrl | ImGuiKey_Y)},
         "one two, threea"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetText("one two, three", 64);
        Activate();
        Play(c.steps);
        EXPECT_EQ(Text(), c.expected);
        Click(ImVec2(5, 5));  // ends the edit
    }
}

// A tap as Windows sends it: the key's press, the control character the tap
// types (if any) and its release are queued before one frame. Whatever the
// next frame's length, the tap acts once: a slow frame must not count as the
// key held past its repeat delay, also when the library holds the release
// back behind the character.
TEST_F(TextInputTest, ATapActsOnceHoweverLongTheNextFrame)
{
    struct Case {
        const char* name;
        std::vector<TextStep> before;
        ImGuiKeyChord chord;
        unsigned int typed;  // the character Windows makes of the tap; 0 for none
        const char* expected;
        const char* clipboard;  // after the tap
        const char* after = "";  // typed once the tap has played
        int taps = 1;            // queued together
    };
    const ImGuiKeyChord ctrl = ImGuiMod_Ctrl;
    const Case cases[] = {
        {"Backspace", {}, ImGuiKey_Backspace, 0x08, "abcde", "xy"},
        {"Backspace twice", {}, ImGuiKey_Backspace, 0x08, "abcd", "xy", "", 2},
        {"Ctrl+V", {}, ctrl | ImGuiKey_V, 0x16, "abcdefxy", "xy"},
        {"Ctrl+X of a selection", SelectCd(), ctrl | ImGuiKey_X, 0x18, "abef", "cd"},
        {"Ctrl+Z after two letters", {Type("g"), Type("h")}, ctrl | ImGuiKey_Z, 0x1A, "abcdefg", "xy"},
        {"Delete at home", {Keys(ImGuiKey_Home)}, ImGuiKey_Delete, 0, "bcdef", "xy"},
        {"Shift+Left, then a letter", {}, ImGuiMod_Shift | ImGuiKey_LeftArrow, 0, "abcdeX", "xy", "X"},
    };
    for (const float next_frame : {Ui.DeltaTime, 0.5f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", the next frame " << next_frame << " s");
            SetText("abcdef", 64);
            Activate();
            Play({Clip("xy")});
            Play(c.before);
            WindowsTaps(Ui, c.chord, c.typed, next_frame, [this] { Frame(); }, c.taps);
            Frames(3);
            Play({Type(c.after)});
            EXPECT_EQ(Text(), c.expected);
            EXPECT_STREQ(ImGui::GetClipboardText(), c.clipboard);
            Click(ImVec2(5, 5));  // ends the edit
        }
    }
}

// A key held down repeats as the library has it: at 60 frames a second, held
// for 36 frames (0.6 s), Backspace acts once and then, after the 0.275 s
// delay, every 0.05 s: 8 times.
TEST_F(TextInputTest, AHeldKeyRepeatsAtTheLibrarysRate)
{
    SetText("abcdefghijklmnop", 64);
    Activate();
    Ui.Key(ImGuiKey_Backspace, true);
    ImGui::GetIO().AddInputCharacter(0x08);
    Frames(36);
    Ui.Key(ImGuiKey_Backspace, false);
    Frames(3);
    EXPECT_EQ(Text(), "abcdefgh");
}

TEST_F(TextInputTest, AFullBufferTakesNothingMore)
{
    SetText("", 5);  // four bytes of text
    Activate();
    Play({Type("abc\xE2\x82\xAC"), Type("d"), Type("e")});  // the euro sign needs three
    EXPECT_EQ(Text(), "abcd");
    EXPECT_EQ(State().CurLenA, 4);
}

TEST_F(TextInputTest, APasteThatDoesNotFitChangesNothing)
{
    SetText("abcdef", 8);  // room for one more byte
    Activate();
    Play(SelectCd());
    Play({Clip("WXYZ"), Keys(ImGuiMod_Ctrl | ImGuiKey_V)});
    EXPECT_EQ(Text(), "abcdef");
    EXPECT_EQ(State().Stb.select_start, 2);
    EXPECT_EQ(State().Stb.select_end, 4);
    EXPECT_EQ(State().Stb.cursor, 4);

    // One byte less fits in place of the selection.
    Play({Clip("XYZ"), Keys(ImGuiMod_Ctrl | ImGuiKey_V)});
    EXPECT_EQ(Text(), "abXYZef");
}

// Whether a paste fits, and what it puts in, depends only on the characters
// the field takes: those it refuses cost nothing, however many there are.
TEST_F(TextInputTest, APasteCountsOnlyTheCharactersTheFieldTakes)
{
    std::string refused;  // 100,000 control characters
    for (int i = 0; i < 20000; i++)
        refused += "\r\n\t\x01\x1F";
    struct Case {
        const char* name;
        const char* text;
        int size;
        std::vector<TextStep> select;
        std::string clip;
        const char* expected;
    };
    const Case cases[] = {
        {"refused ones before, between and after", "", 8, {}, refused + "ab" + refused + "cd" + refused, "abcd"},
        {"nothing but refused ones", "ab", 8, {}, refused, "ab"},
        {"fills the room", "ab", 8, {}, "cdefg", "abcdefg"},
        {"a byte past the room", "ab", 8, {}, "cdefgh", "ab"},
        {"past the room among refused ones", "ab", 8, {}, "cd\n\nef\r\ngh", "ab"},
        {"a last character of three bytes fits", "ab", 8, {}, "cd\xE2\x82\xAC", "abcd\xE2\x82\xAC"},
        {"a last character of three bytes does not", "ab", 8, {}, "cde\xE2\x82\xAC", "ab"},
        {"a character above U+FFFF is U+FFFD", "", 4, {}, "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"},
        {"and takes its three bytes", "", 4, {}, "\xF0\x9F\x98\x80x", ""},
        {"a sequence cut off by the end", "", 8, {}, "ab\xE2\x82", "ab\xEF\xBF\xBD"},
        {"a cut-off sequence past the room", "", 5, {}, "ab\xE2\x82", ""},
        {"in place of a selection", "abcdef", 8, SelectCd(), "X\nY\tZ", "abXYZef"},
        {"a byte past a selection's room", "abcdef", 8, SelectCd(), "WXYZ", "abcdef"},
        {"a full field", "abcdefg", 8, {}, "x", "abcdefg"},
        {"a full field, refused ones only", "abcdefg", 8, {}, "\n", "abcdefg"},
        {"a full field, all of it selected", "abcdefg", 8, {Keys(ImGuiMod_Ctrl | ImGuiKey_A)}, refused + "xyz",
         "xyz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImGui::SetClipboardText(c.clip.c_str());
        PasteInto(c.text, c.size, c.select);
        EXPECT_EQ(Text(), c.expected);
        Click(ImVec2(5, 5));  // ends the edit
    }
}

// The clipboard's text as a platform getter hands it over, with the room the
// paste told it.
struct FakeClipboard {
    const char* Text = nullptr;
    int Reads = 0;
    size_t RoomSeen = 0;
};
FakeClipboard gFakeClipboard;

const char* ReadFakeClipboard(void*)
{
    gFakeClipboard.Reads++;
    gFakeClipboard.RoomSeen = gPasteRoom;
    return gFakeClipboard.Text;
}

// Text that ends where readable memory does, with no terminator after it: a
// read past its end faults.
class TextBeforeAGuardPage {
public:
    TextBeforeAGuardPage(size_t length, char fill)
    {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        readable_ = (length + page - 1) / page * page;
        void* map = mmap(nullptr, readable_ + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        EXPECT_NE(map, MAP_FAILED);
        base_ = static_cast<char*>(map);
        mprotect(base_ + readable_, page, PROT_NONE);
        text_ = base_ + readable_ - length;
        std::memset(text_, fill, length);
    }
    ~TextBeforeAGuardPage() { munmap(base_, readable_ + static_cast<size_t>(sysconf(_SC_PAGESIZE))); }
    TextBeforeAGuardPage(const TextBeforeAGuardPage&) = delete;
    TextBeforeAGuardPage& operator=(const TextBeforeAGuardPage&) = delete;
    const char* Text() const { return text_; }

private:
    char* base_ = nullptr;
    size_t readable_ = 0;
    char* text_ = nullptr;
};

// The paste tells the platform's getter how many more characters it can take,
// so that the getter may stop there, and itself reads no further than one
// past them; a full field reads nothing.
TEST_F(TextInputTest, APasteReadsTheClipboardOnlyAsFarAsTheFieldCanTake)
{
    ImGui::GetIO().GetClipboardTextFn = ReadFakeClipboard;
    gFakeClipboard = FakeClipboard{"xyz"};
    struct Case {
        const char* name;
        const char* text;
        int size;
        std::vector<TextStep> select;
        int reads;
        size_t room;
    };
    const Case cases[] = {
        {"an empty field", "", 64, {}, 1, 63},
        {"in place of a selection", "abcdef", 8, SelectCd(), 1, 3},
        {"a full field", "abcdefg", 8, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gFakeClipboard.Reads = 0;
        PasteInto(c.text, c.size, c.select);
        EXPECT_EQ(gFakeClipboard.Reads, c.reads);
        if (c.reads > 0) {
            EXPECT_EQ(gFakeClipboard.RoomSeen, c.room);
        }
        EXPECT_EQ(gPasteRoom, kUnlimitedPasteRoom) << "the room outlived the paste";
        Click(ImVec2(5, 5));  // ends the edit
    }

    // A megabyte of letters that never ends: the 64th is past the room.
    const TextBeforeAGuardPage endless(1 << 20, 'a');
    gFakeClipboard.Text = endless.Text();
    SetText("", 64);
    Activate();
    EXPECT_EXIT(
        {
            Play({Keys(ImGuiMod_Ctrl | ImGuiKey_V)});
            std::exit(Text().empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << "the paste read the clipboard past what the field can take";
}

// Malformed bytes decode to U+FFFD, three bytes long: the byte count follows
// the decoded text, trimmed to the capacity, and the buffer stays whole.
TEST_F(TextInputTest, MalformedTextAtActivationKeepsTheByteCountTrue)
{
    struct Case {
        const char* bytes;
        int size;
        const char* loaded;
    };
    const Case cases[] = {
        {"\x80", 8, "\xEF\xBF\xBD"},
        {"\x80", 2, ""},
        {"ab\xC3", 8, "ab\xEF\xBF\xBD"},
        {"ab\xC3", 5, "ab"},
        {"\xF0\x9F\x98", 4, "\xEF\xBF\xBD"},  // a truncated sequence is one character
        {"x\xED\xA0\x80y", 16, "x\xEF\xBF\xBDy"},  // a surrogate half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        SetText(c.bytes, c.size);
        Activate();
        EXPECT_EQ(Text(), c.loaded);
        for (int i = 0; i < 3; i++) {
            Play({Keys(ImGuiKey_Backspace)});
            const ImGuiInputTextState& s = State();
            EXPECT_EQ(s.CurLenA, ImTextCountUtf8BytesFromStr(s.TextW.Data, s.TextW.Data + s.CurLenW));
            EXPECT_EQ(static_cast<int>(std::strlen(s.TextA.Data)), s.CurLenA);
            EXPECT_LT(static_cast<int>(std::strlen(Buf)), c.size);
        }
        EXPECT_EQ(Text(), "");
        Play({Type("z")});
        EXPECT_EQ(Text(), "z");
        Click(ImVec2(5, 5));
    }
}

TEST_F(TextInputTest, EscapePutsBackTheActivationTextAndEndsTheEdit)
{
    SetText("abc", 64);
    Activate();
    Play({Type("de")});
    ASSERT_EQ(Text(), "abcde");
    Ui.Key(ImGuiKey_Escape, true);
    Frame();
    EXPECT_EQ(Text(), "abc");
    EXPECT_TRUE(Changed);
    EXPECT_FALSE(Active);
    EXPECT_EQ(GImGui->ActiveId, 0u);
    Ui.Key(ImGuiKey_Escape, false);

    // Without edits the buffer already holds it: no change reported.
    Activate();
    Ui.Key(ImGuiKey_Escape, true);
    Frame();
    EXPECT_FALSE(Changed);
    EXPECT_FALSE(Active);
    Ui.Key(ImGuiKey_Escape, false);
    Frame();
}

// Enter and a click outside end the edit with the text kept; the field
// still reports itself active on that frame.
TEST_F(TextInputTest, EnterAndAClickOutsideEndTheEditTheFrameAfter)
{
    for (const bool by_click : {false, true}) {
        SCOPED_TRACE(by_click ? "click outside" : "enter");
        SetText("", 64);
        Activate();
        Play({Type("kept")});
        if (by_click) {
            Ui.MoveMouse(ImVec2(5, 5));
            Ui.MouseButton(ImGuiMouseButton_Left, true);
        } else {
            Ui.Key(ImGuiKey_Enter, true);
        }
        Frame();
        EXPECT_TRUE(Active);
        EXPECT_EQ(GImGui->ActiveId, 0u);
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Ui.Key(ImGuiKey_Enter, false);
        Frame();
        EXPECT_FALSE(Active);
        EXPECT_EQ(Text(), "kept");
    }
}

// A click on the left half of a glyph puts the cursor before it, on the right
// half after it, centred or not.
TEST_F(TextInputTest, ClicksPlaceTheCursorByGlyphHalves)
{
    SetText("abcd", 64);
    for (const bool centred : {false, true}) {
        SCOPED_TRACE(centred ? "centred" : "left");
        Centred = centred;
        Frame();  // measures the text a centred field centres
        for (const int glyph : {0, 2}) {
            Click(AtChar(glyph + 0.3f));
            EXPECT_EQ(State().Stb.cursor, glyph);
            Click(AtChar(glyph + 0.7f));
            EXPECT_EQ(State().Stb.cursor, glyph + 1);
        }
    }
}

TEST_F(TextInputTest, MultipleClicksAndShiftSelect)
{
    SetText("one two three", 64);
    Activate();
    // Double click: the word under the mouse; a third click: the whole line.
    Ui.MoveMouse(AtChar(5.5f));
    Press();
    Release();
    Press();
    EXPECT_EQ(State().Stb.select_start, 4);
    EXPECT_EQ(State().Stb.select_end, 7);
    Release();
    Press();
    EXPECT_EQ(State().Stb.select_start, 0);
    EXPECT_EQ(State().Stb.select_end, 13);
    Release();
    Frames(20);

    // Shift+click extends from the cursor; a drag moves the selection's end.
    Click(AtChar(2.2f));
    Click(AtChar(8.2f), ImGuiMod_Shift);
    EXPECT_EQ(State().Stb.select_start, 2);
    EXPECT_EQ(State().Stb.select_end, 8);
    Ui.MoveMouse(AtChar(1.2f));
    Press();
    Ui.MoveMouse(AtChar(4.8f));
    Frame();
    Release();
    EXPECT_EQ(State().Stb.select_start, 1);
    EXPECT_EQ(State().Stb.select_end, 5);
    // A Ctrl+click that activates the field selects everything.
    Click(ImVec2(5, 5));
    Click(AtChar(1.2f), ImGuiMod_Ctrl);
    EXPECT_EQ(State().Stb.select_start, 0);
    EXPECT_EQ(State().Stb.select_end, 13);
}

// Keyboard navigation onto the field and Space: the whole text selected,
// typing replaces it.
TEST_F(TextInputTest, ActivationByKeyboardNavigationSelectsEverything)
{
    SetText("abc", 64);
    Ui.Frame([this] {
        BeginTestWindow("host", ImVec2(100, 100), ImVec2(400, 200));
        ImGui::SetFocusID(Item.Id, ImGui::GetCurrentWindow());
        ImGui::End();
    });
    GImGui->NavDisableHighlight = false;
    Play({Keys(ImGuiKey_Space)});
    EXPECT_TRUE(Active);
    EXPECT_EQ(State().Stb.select_start, 0);
    EXPECT_EQ(State().Stb.select_end, 3);
    Play({Type("z")});
    EXPECT_EQ(Text(), "z");
}

// Frame 200 wide, text 10 in: the caret may go up to 190 in before the text
// scrolls, by a quarter of the frame (50) at a time.
TEST_F(TextInputTest, LongTextScrollsByQuartersToKeepTheCaretInView)
{
    Activate();
    Play({Type(std::string(27, 'x').c_str())});  // caret at 189
    EXPECT_EQ(State().ScrollX, 0.0f);
    Play({Type("x")});  // 196: past 190 by 6
    EXPECT_EQ(State().ScrollX, 56.0f);
    Play({Type(std::string(7, 'x').c_str())});  // 245: still in view
    EXPECT_EQ(State().ScrollX, 56.0f);
    Play({Type("x")});  // 252
    EXPECT_EQ(State().ScrollX, 112.0f);
    Play({Keys(ImGuiKey_LeftArrow)});  // 245 >= 112: stays
    EXPECT_EQ(State().ScrollX, 112.0f);
    Play({Keys(ImGuiKey_Home)});
    EXPECT_EQ(State().ScrollX, 0.0f);

    // The drawn text starts scrolled and is clipped to the frame.
    Play({Keys(ImGuiKey_End)});
    const ImRect text = DrawnBounds(kTextColor);
    EXPECT_GE(text.Min.x, Item.Bb.Min.x);
    EXPECT_LE(text.Max.x, Item.Bb.Max.x);
}

TEST_F(TextInputTest, ACentredFieldNeverScrollsAndOverflowsEvenly)
{
    Centred = true;
    Activate();
    Play({Type(std::string(40, 'x').c_str())});  // 280 wide in a 200 frame
    EXPECT_EQ(State().ScrollX, 0.0f);
    const ImRect text = DrawnBounds(kTextColor);
    EXPECT_NEAR(text.Min.x, Item.Bb.Min.x, 1.0f);
    EXPECT_NEAR(text.Max.x, Item.Bb.Max.x, 1.0f);
    // Left of centre by half the width.
    Click(ImVec2(5, 5));
    SetText("ab", 64);
    Frames(2);
    EXPECT_EQ(Anim().TextWidth, 14.0f);
    EXPECT_EQ(TextLeft(), Item.Bb.Min.x + 93.0f);
}

// The caret eases toward its true place by a third a frame at 60 frames per
// second and shows on every frame, spanning the frame less the inset.
TEST_F(TextInputTest, TheCaretGlidesAndNeverBlinks)
{
    SetText("abcdef", 64);
    Frames(60);  // a steady measured frame rate
    Activate();
    Frames(60);
    const float end = kOffset + 6 * kAdvance;
    EXPECT_NEAR(Anim().CaretX, end, 0.01f);

    Play({Keys(ImGuiKey_Home)});  // two frames: down, up
    const float k = 20.0f / ImGui::GetIO().Framerate;
    EXPECT_NEAR(Anim().CaretX, kOffset + (end - kOffset) * (1 - k) * (1 - k), 0.05f);
    const ImU32 caret_col = Packed((*gKitColorTable)[KitColor_Text]);
    for (int i = 0; i < 90; i++) {
        Frame();
        const ImRect caret = DrawnBounds(caret_col);
        ASSERT_TRUE(Drawn(caret)) << "frame " << i;
        // A line one pixel wide sits on the pixel's centre.
        EXPECT_NEAR(caret.GetCenter().x, Item.Bb.Min.x + Anim().CaretX + 0.5f, 0.01f);
        EXPECT_NEAR(caret.Min.y, Item.Bb.Min.y + kInset, 1.0f);
        EXPECT_NEAR(caret.Max.y, Item.Bb.Max.y - kInset, 1.0f);
    }
    EXPECT_NEAR(Anim().CaretX, kOffset, 0.01f);
    // The IME window goes to the true caret, one pixel to its left.
    EXPECT_TRUE(GImGui->PlatformImeData.WantVisible);
    EXPECT_EQ(GImGui->PlatformImeData.InputPos.x, Item.Bb.Min.x + kOffset - 1);

    // Inactive: no caret, and the record keeps its place for the next edit.
    Click(ImVec2(5, 5));
    Frame();
    EXPECT_FALSE(Drawn(DrawnBounds(caret_col)));
    EXPECT_NEAR(Anim().CaretX, kOffset, 0.01f);
}

TEST_F(TextInputTest, SelectionIsAnAccentBandInsideTheInsetAndShowsWithoutText)
{
    SetText("abcdef", 64);
    Activate();
    Play({Keys(ImGuiKey_Home), Keys(ImGuiKey_RightArrow), Keys(ImGuiMod_Shift | ImGuiKey_RightArrow),
          Keys(ImGuiMod_Shift | ImGuiKey_RightArrow)});
    const ImU32 accent = Packed((*gKitColorTable)[KitColor_Accent]);
    const float left = Item.Bb.Min.x + kOffset;
    ExpectNear(DrawnBounds(accent), ImRect(left + kAdvance, Item.Bb.Min.y + kInset, left + 3 * kAdvance,
                                          Item.Bb.Max.y - kInset));
    EXPECT_TRUE(Drawn(DrawnBounds(kTextColor)));

    TextColor = IM_COL32(255, 0, 0, 0);
    Frame();
    EXPECT_FALSE(Drawn(DrawnBounds(kTextColor)));
    EXPECT_TRUE(Drawn(DrawnBounds(accent)));
    EXPECT_TRUE(Drawn(DrawnBounds(Packed((*gKitColorTable)[KitColor_Text]))));
}

// Over a window that covers the field: the kit's hover blocks the click; the
// foreground field takes it and draws over everything.
TEST_F(TextInputTest, AForegroundFieldIgnoresWindowsAbove)
{
    SetText("abc", 64);
    CoverWithWindow = true;
    Frames(2);
    Activate();
    EXPECT_FALSE(Active);

    OnForeground = true;
    SkipItems = true;  // nothing of a window that skips its items takes the mouse
    Activate();
    EXPECT_FALSE(Active);
    SkipItems = false;
    Activate();
    EXPECT_TRUE(Active);
    EXPECT_GT(TextVertices(ImGui::GetForegroundDrawList(), kTextColor).size(), 0u);
    EXPECT_EQ(TextVertices(WindowDrawList("host"), kTextColor).size(), 0u);
}

// Whatever takes the active ID away (a popup focusing itself, say) gets the
// current text from the state; the field's next call writes it back when the
// buffer lost it.
TEST_F(TextInputTest, TheTextIsHandedOverWhenSomethingElseTakesTheActiveId)
{
    Activate();
    Play({Type("abc")});
    std::strcpy(Buf, "zzz");  // the caller's copy went stale
    TakeActiveIdFirst = true;
    Frame();
    EXPECT_EQ(GImGui->ActiveId, 0u);
    EXPECT_EQ(Text(), "abc");
    EXPECT_TRUE(Changed);
    EXPECT_FALSE(Active);
    EXPECT_EQ(GImGui->InputTextDeactivatedState.ID, 0u);
}

}  // namespace
