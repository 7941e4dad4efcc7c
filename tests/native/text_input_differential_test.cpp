// The kit's text core against the library's own single-line text input: the
// same keyboard and mouse scripts leave the same buffer, the same result and
// the same editing state (active or not, cursor, selection, scroll) on every
// frame. The one intended difference, a paste that does not fit (the library
// deletes the selection, the kit changes nothing), is taken out of a script
// before the two are compared.
#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "font_atlas.h"
#include "font_cache.h"
#include "key_names.h"
#include "kit_item.h"
#include "support/headless_ui.h"
#include "support/program_state.h"
#include "support/text_script.h"
#include "text_input.h"

namespace {

// The editing state is read only while the field holds the active ID; an
// empty selection reads as none, wherever its ends lie.
struct FrameResult {
    std::string Buffer;  // every byte of the buffer, not just the text
    bool Changed = false;
    bool Active = false;
    int Cursor = 0;
    int SelectStart = 0;
    int SelectEnd = 0;
    float ScrollX = 0;
    bool SameState(const FrameResult& o) const
    {
        return Active == o.Active && Cursor == o.Cursor && SelectStart == o.SelectStart &&
               SelectEnd == o.SelectEnd && ScrollX == o.ScrollX;
    }
};

std::ostream& operator<<(std::ostream& os, const FrameResult& r)
{
    if (!r.Active)
        return os << "inactive";
    os << "cursor " << r.Cursor << ", scroll " << r.ScrollX;
    if (r.SelectStart != r.SelectEnd)
        os << ", selection " << r.SelectStart << ".." << r.SelectEnd;
    return os;
}

struct Script {
    std::string Initial;
    int Size = 0;
    std::vector<TextStep> Steps;
    bool StartActive = true;  // a click at the field's left end first, or the script's own input alone
    bool TextFont = false;    // the program's text font at 14 px instead of the library's default font
};

enum class Side { Library, Kit };

// The two fields sit at the same place, their text 4 pixels inside the left
// end (the library's frame padding). A click at their left end activates
// them with the cursor before the first character.
class Field {
public:
    Field(Side side, const Script& script) : side_(side), buf_(script.Size, '\0')
    {
        std::memcpy(buf_.data(), script.Initial.data(), script.Initial.size());
    }

    FrameResult Frame(HeadlessUi& ui)
    {
        bool changed = false;
        ui.Frame([&] {
            BeginTestWindow("field", ImVec2(0, 0), ImVec2(400, 100));
            ImRect frame;
            if (side_ == Side::Library) {
                ImGui::SetNextItemWidth(300);
                changed = ImGui::InputText("field", buf_.data(), buf_.size());
                frame = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
                text_left_ = frame.Min.x + ImGui::GetStyle().FramePadding.x;
            } else {
                const KitItem item = BeginKitItem("field", ImVec2(300, 20));
                bool active = false;
                changed = KitInputTextEx("field", "", buf_.data(), static_cast<int>(buf_.size()), 4, 2,
                                         IM_COL32_WHITE, false, &item.Bb, &active, 0, nullptr, nullptr, false);
                frame = item.Bb;
                text_left_ = frame.Min.x + 4;
            }
            id_ = ImGui::GetID("field");
            middle_y_ = std::floor(frame.GetCenter().y);
            font_ = ImGui::GetFont();
            font_size_ = ImGui::GetFontSize();
            ImGui::End();
        });
        FrameResult r{buf_, changed};
        const ImGuiInputTextState& s = GImGui->InputTextState;
        if (Editing()) {
            r.Active = true;
            r.Cursor = s.Stb.cursor;
            if (s.Stb.select_start != s.Stb.select_end) {
                r.SelectStart = s.Stb.select_start;
                r.SelectEnd = s.Stb.select_end;
            }
            r.ScrollX = s.ScrollX;
        }
        return r;
    }

    // The screen point of `at` as the last frame showed the field: its text
    // (the working copy while editing), scrolled as it was. Mouse positions
    // are floored to whole pixels, so a point in a character's half is the
    // whole pixel just below or at its middle, and the text's left end must
    // itself sit on a whole pixel.
    ImVec2 Locate(const TextPoint& at) const
    {
        std::vector<ImWchar> text;
        float scroll = 0;
        if (Editing()) {
            const ImGuiInputTextState& s = GImGui->InputTextState;
            text.assign(s.TextW.Data, s.TextW.Data + s.CurLenW);
            scroll = s.ScrollX;
        } else {
            text.resize(buf_.size() + 1);
            text.resize(static_cast<size_t>(ImTextStrFromUtf8(text.data(), static_cast<int>(text.size()),
                                                              buf_.c_str(), nullptr)));
        }
        EXPECT_EQ(text_left_, std::floor(text_left_)) << "the text does not start on a whole pixel";
        const float scale = font_size_ / font_->FontSize;
        auto advance = [&](ImWchar c) { return font_->GetCharAdvance(c) * scale; };
        // Summed in text order from the left end, as the text editor does.
        float x = 0;
        const int end = at.Anchor == TextPoint::Glyph ? ImMin(at.Index, static_cast<int>(text.size()))
                        : at.Anchor == TextPoint::TextEnd ? static_cast<int>(text.size())
                                                          : 0;
        for (int i = 0; i < end; i++)
            x += advance(text[static_cast<size_t>(i)]);
        if (at.Anchor == TextPoint::Glyph && at.Index < static_cast<int>(text.size())) {
            const float width = advance(text[static_cast<size_t>(at.Index)]);
            const float px = std::ceil(x + width * 0.5f) - (at.After ? 0.0f : 1.0f);
            EXPECT_TRUE(px >= x && px < x + width) << "character " << at.Index << " is too narrow to click on a half";
            x = px;
        }
        return ImVec2(text_left_ - scroll + x + at.Dx, middle_y_ + at.Dy);
    }

private:
    bool Editing() const { return GImGui->ActiveId == id_ && GImGui->InputTextState.ID == id_; }

    Side side_;
    std::string buf_;
    ImGuiID id_ = 0;
    float text_left_ = 0;
    float middle_y_ = 0;
    ImFont* font_ = nullptr;
    float font_size_ = 0;
};

// Would a paste now fail to fit in place of the kit's selection? Asked of
// the kit's state and the clipboard before the step is played.
bool PasteWouldNotFit(const TextStep& step)
{
    const ImGuiKeyChord c = step.KeyChord;
    if (step.Kind != TextStep::Chord || (c != (ImGuiMod_Ctrl | ImGuiKey_V) && c != (ImGuiMod_Shift | ImGuiKey_Insert)))
        return false;
    const ImGuiInputTextState& s = GImGui->InputTextState;
    const char* clip = ImGui::GetClipboardText();
    if (GImGui->ActiveId == 0 || s.ID != GImGui->ActiveId || clip == nullptr)
        return false;
    int pasted = 0;
    for (const char* p = clip; *p;) {
        unsigned int ch = 0;
        p += ImTextCharFromUtf8(&ch, p, clip + std::strlen(clip));
        if (ch >= 0x20 && ch <= IM_UNICODE_CODEPOINT_MAX)
            pasted += ch < 0x80 ? 1 : ch < 0x800 ? 2 : 3;
    }
    const int from = ImMin(s.Stb.select_start, s.Stb.select_end);
    const int to = ImMax(s.Stb.select_start, s.Stb.select_end);
    const int selected = ImTextCountUtf8BytesFromStr(s.TextW.Data + from, s.TextW.Data + to);
    return pasted > 0 && s.CurLenA - selected + pasted + 1 > s.BufCapacityA;
}

struct Trace {
    std::vector<FrameResult> Frames;
    int PasteStep = -1;  // the kit's run stops before a paste that does not fit
};

// Plays the script on one side in a fresh context.
Trace Run(Side side, const Script& script)
{
    ResetProgramState();
    HeadlessUi ui(ImVec2(800, 600));
    ImGui::GetIO().ConfigInputTextCursorBlink = false;
    if (script.TextFont) {
        // The atlas's first font is the default one, so neither side pushes it.
        AddFontRecord(*gFontCache, gTextFontTtf, 14.0f);
        RebuildFontAtlas();
    }
    Field field(side, script);
    Trace trace;
    auto frame = [&] { trace.Frames.push_back(field.Frame(ui)); };
    const TextLocator locate = [&field](const TextPoint& at) { return field.Locate(at); };
    ui.MoveMouse(ImVec2(300, 80));
    frame();
    if (script.StartActive) {
        ui.MoveMouse(ImVec2(1, 10));
        ui.MouseButton(ImGuiMouseButton_Left, true);
        frame();
        ui.MouseButton(ImGuiMouseButton_Left, false);
        frame();
    }
    for (size_t i = 0; i < script.Steps.size(); i++) {
        if (side == Side::Kit && PasteWouldNotFit(script.Steps[i])) {
            trace.PasteStep = static_cast<int>(i);
            break;
        }
        PlayStep(ui, script.Steps[i], frame, locate);
    }
    return trace;
}

// Returns how many pastes that do not fit were taken out of the script.
int ExpectSameFrames(Script script)
{
    int dropped = 0;
    Trace kit = Run(Side::Kit, script);
    for (; kit.PasteStep >= 0; dropped++) {
        script.Steps.erase(script.Steps.begin() + kit.PasteStep);
        kit = Run(Side::Kit, script);
    }
    const Trace library = Run(Side::Library, script);
    EXPECT_EQ(kit.Frames.size(), library.Frames.size());
    for (size_t i = 0; i < kit.Frames.size(); i++) {
        if (kit.Frames[i].Buffer != library.Frames[i].Buffer) {
            ADD_FAILURE() << "frame " << i << ": kit \"" << kit.Frames[i].Buffer.c_str() << "\", library \""
                          << library.Frames[i].Buffer.c_str() << "\"";
            break;
        }
        EXPECT_EQ(kit.Frames[i].Changed, library.Frames[i].Changed) << "frame " << i;
        if (!kit.Frames[i].SameState(library.Frames[i])) {
            ADD_FAILURE() << "frame " << i << " (buffer \"" << kit.Frames[i].Buffer.c_str() << "\"): kit "
                          << kit.Frames[i] << ", library " << library.Frames[i];
            break;
        }
    }
    return dropped;
}

const ImGuiKeyChord kChords[] = {
    ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_Home, ImGuiKey_End, ImGuiKey_Delete, ImGuiKey_Backspace,
    ImGuiMod_Shift | ImGuiKey_LeftArrow, ImGuiMod_Shift | ImGuiKey_RightArrow, ImGuiMod_Shift | ImGuiKey_Home,
    ImGuiMod_Shift | ImGuiKey_End, ImGuiMod_Ctrl | ImGuiKey_LeftArrow, ImGuiMod_Ctrl | ImGuiKey_RightArrow,
    ImGuiMod_Ctrl | ImGuiMod_Shift | ImGuiKey_LeftArrow, ImGuiMod_Ctrl | ImGuiMod_Shift | ImGuiKey_RightArrow,
    ImGuiMod_Ctrl | ImGuiKey_Home, ImGuiMod_Ctrl | ImGuiKey_End, ImGuiMod_Ctrl | ImGuiKey_Backspace,
    ImGuiMod_Ctrl | ImGuiKey_Delete, ImGuiMod_Ctrl | ImGuiKey_A, ImGuiMod_Ctrl | ImGuiKey_C,
    ImGuiMod_Ctrl | ImGuiKey_X, ImGuiMod_Ctrl | ImGuiKey_V, ImGuiMod_Ctrl | ImGuiKey_Z, ImGuiMod_Ctrl | ImGuiKey_Y,
    ImGuiMod_Ctrl | ImGuiKey_Insert, ImGuiMod_Shift | ImGuiKey_Insert, ImGuiMod_Shift | ImGuiKey_Delete,
};

const char* const kTexts[] = {
    "a", "b", " ", ",", ".", "(", "x y", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\t", "\x7F", "\xEE\x80\x80",
    "word", "two words",
};

const char* const kClipboards[] = {
    "", "paste", "p", "\xC3\xA9t\xC3\xA9", "line\nbreak\ttab", "a long clipboard text", "\xE2\x82\xAC\xE2\x82\xAC",
};

TEST(TextInputDifferential, HandWrittenScripts)
{
    const Script scripts[] = {
        {"", 32, {Type("hello world"), Keys(ImGuiMod_Ctrl | ImGuiKey_LeftArrow), Type("big "),
                  Keys(ImGuiMod_Ctrl | ImGuiKey_Backspace), Keys(ImGuiKey_End), Keys(ImGuiMod_Ctrl | ImGuiKey_Z),
                  Keys(ImGuiMod_Ctrl | ImGuiKey_Z), Keys(ImGuiMod_Ctrl | ImGuiKey_Y)}},
        {"one two, three", 64, {Keys(ImGuiKey_End), Keys(ImGuiMod_Ctrl | ImGuiKey_LeftArrow), Type("X"),
                                Keys(ImGuiMod_Ctrl | ImGuiKey_LeftArrow), Keys(ImGuiMod_Ctrl | ImGuiKey_LeftArrow),
                                Type("Y"), Keys(ImGuiMod_Ctrl | ImGuiKey_RightArrow), Type("Z")}},
        {"abc", 8, {Type("defgh"), Keys(ImGuiKey_Backspace), Type("\xE2\x82\xAC"), Type("xy")}},
        {"copy me", 16, {Keys(ImGuiMod_Ctrl | ImGuiKey_A), Keys(ImGuiMod_Ctrl | ImGuiKey_C), Keys(ImGuiKey_End),
                         Keys(ImGuiMod_Ctrl | ImGuiKey_V), Keys(ImGuiMod_Shift | ImGuiKey_Home),
                         Keys(ImGuiMod_Ctrl | ImGuiKey_X), Keys(ImGuiMod_Shift | ImGuiKey_Insert)}},
        {"revert", 16, {Type("ed"), Keys(ImGuiKey_Escape), Type("ignored")}},
        {"kept", 16, {Type("!"), Keys(ImGuiKey_Enter), Type("ignored")}},
        {"", 16, {Clip("\xC3\xA9t\xC3\xA9\n"), Keys(ImGuiMod_Ctrl | ImGuiKey_V), Keys(ImGuiMod_Ctrl | ImGuiKey_V),
                  Keys(ImGuiMod_Ctrl | ImGuiKey_Z)}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.Initial);
        ExpectSameFrames(script);
    }
}

// Random scripts over characters, moves, deletions, shortcuts and clipboard
// texts, in buffers from 2 to 24 bytes.
TEST(TextInputDifferential, RandomScripts)
{
    std::mt19937 rng(20240611);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int dropped_pastes = 0;
    for (int n = 0; n < 150; n++) {
        Script script;
        script.Size = 2 + pick(23);
        const int initial = pick(script.Size);
        for (int i = 0; i < initial; i++)
            script.Initial += static_cast<char>('a' + pick(3));
        if (pick(4) == 0)
            script.Initial += ' ';
        if (static_cast<int>(script.Initial.size()) >= script.Size)
            script.Initial.resize(static_cast<size_t>(script.Size - 1));
        const int steps = 4 + pick(20);
        for (int i = 0; i < steps; i++) {
            const int kind = pick(10);
            if (kind < 4)
                script.Steps.push_back(Type(kTexts[pick(IM_ARRAYSIZE(kTexts))]));
            else if (kind < 9)
                script.Steps.push_back(Keys(kChords[pick(IM_ARRAYSIZE(kChords))]));
            else
                script.Steps.push_back(Clip(kClipboards[pick(IM_ARRAYSIZE(kClipboards))]));
        }
        SCOPED_TRACE(testing::Message() << "script " << n << ", size " << script.Size << ", \"" << script.Initial << "\"");
        dropped_pastes += ExpectSameFrames(script);
        if (HasFailure())
            return;
    }
    RecordProperty("dropped_pastes", dropped_pastes);
}

// A script's steps in a line, for the message of a failing random script.
std::string Describe(const std::vector<TextStep>& steps)
{
    std::ostringstream os;
    auto point = [&os](const TextPoint& p) {
        if (p.Anchor == TextPoint::Glyph)
            os << (p.After ? "after " : "before ") << p.Index;
        else
            os << (p.Anchor == TextPoint::TextStart ? "start" : "end") << (p.Dx >= 0 ? "+" : "") << p.Dx;
        if (p.Dy != 0)
            os << (p.Dy > 0 ? " down " : " up ") << std::fabs(p.Dy);
    };
    auto mods = [&os](ImGuiKeyChord chord) {
        os << ((chord & ImGuiMod_Ctrl) ? "Ctrl+" : "") << ((chord & ImGuiMod_Shift) ? "Shift+" : "");
    };
    for (const TextStep& step : steps) {
        switch (step.Kind) {
        case TextStep::Typed: os << "type \"" << step.Text << "\""; break;
        case TextStep::Chord:
            mods(step.KeyChord);
            os << KeyDisplayName(step.KeyChord & ~ImGuiMod_Mask_);
            break;
        case TextStep::Clipboard: os << "clipboard \"" << step.Text << "\""; break;
        case TextStep::Click:
        case TextStep::Drag:
            mods(step.KeyChord);
            os << (step.Kind == TextStep::Drag ? "drag" : "click");
            if (step.Kind == TextStep::Click && step.Count > 1)
                os << " x" << step.Count;
            for (size_t i = 0; i < step.Path.size(); i++) {
                os << (i == 0 ? " " : " > ");
                point(step.Path[i]);
            }
            break;
        }
        os << "; ";
    }
    return os.str();
}

int CodePoints(const std::string& utf8)
{
    return ImTextCountCharsFromUtf8(utf8.c_str(), nullptr);
}

// Single clicks on both halves of characters [from, to).
void ClickBothHalves(std::vector<TextStep>& steps, int from, int to, int count = 1)
{
    for (int i = from; i < to; i++) {
        steps.push_back(ClickAt(GlyphHalf(i, false), count));
        steps.push_back(ClickAt(GlyphHalf(i, true), count));
    }
}

// Each mouse script runs in the library's default font (every advance the
// same whole number of pixels) and in the program's text font at 14 px
// (advances of all widths, in fractions of a pixel).
void ExpectSameFramesInBothFonts(Script script)
{
    for (const bool text_font : {false, true}) {
        SCOPED_TRACE(text_font ? "text font" : "default font");
        script.TextFont = text_font;
        ExpectSameFrames(script);
    }
}

TEST(TextInputDifferential, ClicksOnCharacterHalves)
{
    // The first click activates the field; the text has narrow and wide
    // characters and ones outside the font.
    Script plain{"Wij, \xC3\xA9\xE2\x82\xAC mw.", 32, {}, false};
    ClickBothHalves(plain.Steps, 0, CodePoints(plain.Initial));
    plain.Steps.push_back(ClickAt(FromTextEnd(3)));
    plain.Steps.push_back(ClickAt(FromTextStart(-2)));  // in the frame's padding
    plain.Steps.push_back(Type("|"));
    ExpectSameFramesInBothFonts(plain);

    // Scrolled to the end: the visible characters, then a drag back across
    // the left end and forth past the right one, scrolling as it goes.
    Script scrolled{"The quick brown fox jumps over the lazy dog, twice: a long line", 80, {Keys(ImGuiKey_End)}};
    const int n = CodePoints(scrolled.Initial);
    ClickBothHalves(scrolled.Steps, n - 12, n);
    scrolled.Steps.push_back(DragThrough({GlyphHalf(n - 3, false), FromTextStart(-10), FromTextStart(-10),
                                          FromTextEnd(40), GlyphHalf(n - 20, true)}));
    scrolled.Steps.push_back(Type("#"));
    ExpectSameFramesInBothFonts(scrolled);
}

TEST(TextInputDifferential, DoubleAndTripleClicks)
{
    // A double click on each half of every character selects a word, a run
    // of separators or a run of blanks; the first one activates the field.
    Script words{"one two,  three.(four) five!", 40, {}, false};
    ClickBothHalves(words.Steps, 0, CodePoints(words.Initial), 2);
    words.Steps.push_back(ClickAt(FromTextEnd(5), 2));
    words.Steps.push_back(ClickAt(FromTextStart(-2), 2));
    words.Steps.push_back(Type("_"));
    ExpectSameFramesInBothFonts(words);

    // A triple click selects the line, a fourth click a word again.
    Script lines{"alpha beta, gamma", 32, {ClickAt(GlyphHalf(7, true), 3), ClickAt(GlyphHalf(2, false), 4),
                                           ClickAt(FromTextEnd(10), 3), Type("Z"), ClickAt(GlyphHalf(0, true), 3),
                                           Keys(ImGuiKey_LeftArrow), Type("<")},
                 false};
    ExpectSameFramesInBothFonts(lines);

    Script empty{"", 8, {ClickAt(FromTextStart(0), 2), ClickAt(FromTextStart(0), 3), Type("a")}, false};
    ExpectSameFramesInBothFonts(empty);
}

TEST(TextInputDifferential, DragsSelect)
{
    Script drags{"drag across these words", 32,
                 {// forwards, from the press that activates the field
                  DragThrough({GlyphHalf(2, false), GlyphHalf(5, true), GlyphHalf(9, true)}),
                  // backwards
                  DragThrough({GlyphHalf(12, true), GlyphHalf(8, false), GlyphHalf(1, false)}),
                  // beyond both ends
                  DragThrough({GlyphHalf(6, false), FromTextEnd(30), FromTextStart(-30)}),
                  // out of the field, the window and the screen while held
                  DragThrough({GlyphHalf(4, true), FromTextEnd(10, 40), FromTextEnd(600, -300),
                               GlyphHalf(10, false, 60), GlyphHalf(14, true, -20)}),
                  Type("#"),
                  // a press outside the field dragged into it selects nothing
                  DragThrough({FromTextStart(0, 40), GlyphHalf(2, false), GlyphHalf(6, true)}),
                  Type("!")},
                 false};
    ExpectSameFramesInBothFonts(drags);
}

TEST(TextInputDifferential, ModifiedClicks)
{
    // Shift extends the selection from its anchor, across it, past the end,
    // and from a selection made with the keyboard; Shift makes a double
    // click a plain extension.
    Script shift{"shift click extends", 32,
                 {ClickAt(GlyphHalf(3, false)), ClickAt(GlyphHalf(9, true), 1, ImGuiMod_Shift),
                  ClickAt(GlyphHalf(1, false), 1, ImGuiMod_Shift), ClickAt(FromTextEnd(20), 1, ImGuiMod_Shift),
                  Keys(ImGuiMod_Shift | ImGuiKey_LeftArrow), ClickAt(GlyphHalf(6, true), 1, ImGuiMod_Shift),
                  Keys(ImGuiMod_Shift | ImGuiKey_Home), ClickAt(GlyphHalf(4, false), 1, ImGuiMod_Shift),
                  ClickAt(GlyphHalf(7, false), 2, ImGuiMod_Shift), Type("_")}};
    ExpectSameFramesInBothFonts(shift);

    // Shift+click on the inactive field.
    Script shift_first{"shift first", 32, {ClickAt(GlyphHalf(5, true), 1, ImGuiMod_Shift), Type("^")}, false};
    ExpectSameFramesInBothFonts(shift_first);

    // Ctrl+click that activates selects all, and the drag that follows
    // while the button is held moves nothing; on the active field Ctrl is
    // ignored.
    Script ctrl{"control click", 32,
                {DragThrough({GlyphHalf(3, false), GlyphHalf(6, true), FromTextEnd(20)}, ImGuiMod_Ctrl),
                 ClickAt(GlyphHalf(4, true), 1, ImGuiMod_Ctrl), DragThrough({GlyphHalf(2, true), GlyphHalf(8, false)}),
                 Type("x")},
                false};
    ExpectSameFramesInBothFonts(ctrl);
}

TEST(TextInputDifferential, ClicksOutsideEndTheEdit)
{
    // Below the field in its window, right of the window, left of the
    // screen: each ends the edit, and typing then goes nowhere; a click or a
    // double click on the text starts it again.
    Script outside{"outside", 32,
                   {Type("A"), ClickAt(FromTextStart(0, 40)), Type("B"), ClickAt(GlyphHalf(3, true)),
                    Keys(ImGuiMod_Shift | ImGuiKey_End), ClickAt(FromTextEnd(500)), Type("C"),
                    ClickAt(GlyphHalf(2, false), 2), ClickAt(FromTextStart(-30)), Type("D"),
                    ClickAt(FromTextEnd(0)), Keys(ImGuiMod_Ctrl | ImGuiKey_Z), ClickAt(FromTextStart(0, 40)),
                    Type("E")}};
    ExpectSameFramesInBothFonts(outside);
}

// Random scripts as above with clicks (single, double, triple, with Shift
// or Ctrl) and drags at random characters and off the text, the field and
// the window mixed in.
TEST(TextInputDifferential, RandomScriptsWithTheMouse)
{
    std::mt19937 rng(20240612);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const float offsets_x[] = {-300, -40, -3, 0, 3, 40, 500};
    const float offsets_y[] = {0, 0, 0, 0, 0, 0, -30, 30, 80};
    const ImGuiKeyChord mods[] = {0, 0, 0, 0, ImGuiMod_Shift, ImGuiMod_Shift, ImGuiMod_Ctrl};
    auto point = [&](int text_length) {
        const float dy = offsets_y[pick(IM_ARRAYSIZE(offsets_y))];
        switch (pick(6)) {
        case 0:
            return FromTextStart(offsets_x[pick(IM_ARRAYSIZE(offsets_x))], dy);
        case 1:
            return FromTextEnd(offsets_x[pick(IM_ARRAYSIZE(offsets_x))], dy);
        default:
            return GlyphHalf(pick(text_length + 2), pick(2) == 1, dy);
        }
    };
    int dropped_pastes = 0;
    for (int n = 0; n < 100; n++) {
        Script script;
        script.Size = 2 + pick(63);  // long texts scroll
        script.StartActive = pick(2) == 0;
        script.TextFont = n % 2 == 1;
        const int initial = pick(script.Size);
        for (int i = 0; i < initial; i++)
            script.Initial += "ab ,."[pick(5)];
        const int steps = 4 + pick(16);
        for (int i = 0; i < steps; i++) {
            const int length = script.Size;  // an upper bound; points past the end mean the end
            const int kind = pick(12);
            if (kind < 3)
                script.Steps.push_back(Type(kTexts[pick(IM_ARRAYSIZE(kTexts))]));
            else if (kind < 5)
                script.Steps.push_back(Keys(kChords[pick(IM_ARRAYSIZE(kChords))]));
            else if (kind < 6)
                script.Steps.push_back(Clip(kClipboards[pick(IM_ARRAYSIZE(kClipboards))]));
            else if (kind < 10)
                script.Steps.push_back(ClickAt(point(length), 1 + pick(3), mods[pick(IM_ARRAYSIZE(mods))]));
            else {
                std::vector<TextPoint> path;
                const int points = 2 + pick(4);
                for (int p = 0; p < points; p++)
                    path.push_back(point(length));
                script.Steps.push_back(DragThrough(path, mods[pick(IM_ARRAYSIZE(mods))]));
            }
        }
        SCOPED_TRACE(testing::Message() << "script " << n << ", size " << script.Size << ", \"" << script.Initial
                                        << "\", " << (script.StartActive ? "active" : "inactive") << ", "
                                        << (script.TextFont ? "text font" : "default font") << ": "
                                        << Describe(script.Steps));
        dropped_pastes += ExpectSameFrames(script);
        if (HasFailure())
            return;
    }
    RecordProperty("dropped_pastes", dropped_pastes);
}

}  // namespace
