// The library compiles the same stb editor in its own translation unit, over
// the same state, with glue that is static there and so out of our reach.
// Ours is compiled inside a namespace of its own, over a string type of its
// own: every engine function the header defines is static, so the two copies
// share no symbol, and the only types they share are the state and undo
// records of the header part, which the library's header has already
// declared in ImStb for both.
#include "text_edit_engine.h"

#include <cstring>

// Compiles the library's stb editor over the library's input-text state: on
// an upgrade, re-check the state's fields and the editor's glue macros.
static_assert(IMGUI_VERSION_NUM == 19010);

namespace KitStbEngine {

using namespace ImStb;

// What the engine edits: the shared state, whose wide text (TextW, CurLenW)
// it changes and whose UTF-8 byte count (CurLenA) the glue keeps in step.
struct EditedText {
    ImGuiInputTextState* State;
};

static bool IsBlank(ImWchar c)
{
    return c == ' ' || c == '\t' || c == 0x3000;
}

static bool IsSeparator(ImWchar c)
{
    switch (c) {
    case ',': case ';': case '(': case ')': case '{': case '}':
    case '[': case ']': case '|': case '\n': case '\r': case '.': case '!':
        return true;
    default:
        return false;
    }
}

static bool IsGap(ImWchar c)
{
    return IsBlank(c) || IsSeparator(c);
}

static int Utf8Bytes(const ImWchar* begin, const ImWchar* end)
{
    return ImTextCountUtf8BytesFromStr(begin, end);
}

// Font advance of one character at the current size; a carriage return
// takes no room.
static float Advance(ImWchar c)
{
    const ImGuiContext& g = *GImGui;
    if (c == '\r')
        return 0.0f;
    return g.Font->GetCharAdvance(c) * (g.FontSize / g.Font->FontSize);
}

// Sums advances from `begin` until `end` or a newline; *stop is where it
// stopped, past the newline when there was one.
static float LineWidth(const ImWchar* begin, const ImWchar* end, const ImWchar** stop)
{
    float width = 0.0f;
    const ImWchar* p = begin;
    for (; p < end; p++) {
        if (*p == '\n') {
            p++;
            break;
        }
        width += Advance(*p);
    }
    if (stop != nullptr)
        *stop = p;
    return width;
}

static int TextLength(const EditedText* t)
{
    return t->State->CurLenW;
}

static ImWchar CharAt(const EditedText* t, int i)
{
    IM_ASSERT(i >= 0 && i <= t->State->CurLenW);
    return t->State->TextW[i];
}

static float CharWidth(const EditedText* t, int line_start, int i)
{
    const ImWchar c = t->State->TextW[line_start + i];
    return c == '\n' ? IMSTB_TEXTEDIT_GETWIDTH_NEWLINE : Advance(c);
}

static int KeyChar(int key)
{
    return key < TextEditKey_Left ? key : 0;
}

// One row is the rest of the line from `start`, one font size high.
static void LayoutRow(StbTexteditRow* row, const EditedText* t, int start)
{
    const ImWchar* text = t->State->TextW.Data;
    const ImWchar* stop = nullptr;
    row->x0 = 0.0f;
    row->x1 = LineWidth(text + start, text + t->State->CurLenW, &stop);
    row->baseline_y_delta = GImGui->FontSize;
    row->ymin = 0.0f;
    row->ymax = GImGui->FontSize;
    row->num_chars = static_cast<int>(stop - (text + start));
}

// A word starts at i after a gap, and a run of separators starts a word of
// its own.
static bool WordStartsAt(const EditedText* t, int i)
{
    if (i <= 0)
        return false;
    const ImWchar before = t->State->TextW[i - 1];
    const ImWchar here = t->State->TextW[i];
    return (IsGap(before) && !IsGap(here)) || (IsSeparator(here) && !IsSeparator(before));
}

// A word ends at i where a blank follows it, or where a run of separators
// gives way to something else.
static bool WordEndsAt(const EditedText* t, int i)
{
    if (i <= 0)
        return false;
    const ImWchar before = t->State->TextW[i - 1];
    const ImWchar here = t->State->TextW[i];
    return (IsBlank(here) && !IsGap(before)) || (IsSeparator(before) && !IsSeparator(here));
}

static int PreviousWordStart(const EditedText* t, int i)
{
    for (i--; i > 0 && !WordStartsAt(t, i); i--) {
    }
    return i < 0 ? 0 : i;
}

static int NextWordEnd(const EditedText* t, int i)
{
    const int len = t->State->CurLenW;
    for (i++; i < len && !WordEndsAt(t, i); i++) {
    }
    return i > len ? len : i;
}

// Windows moves to the start of the next word, macOS to the end of this one.
static int NextWordStop(const EditedText* t, int i)
{
    if (GImGui->IO.ConfigMacOSXBehaviors)
        return NextWordEnd(t, i);
    const int len = t->State->CurLenW;
    for (i++; i < len && !WordStartsAt(t, i); i++) {
    }
    return i > len ? len : i;
}

static void DeleteChars(EditedText* t, int pos, int count)
{
    ImGuiInputTextState& s = *t->State;
    IM_ASSERT(pos >= 0 && count >= 0 && pos + count <= s.CurLenW);
    ImWchar* at = s.TextW.Data + pos;
    s.CurLenA -= Utf8Bytes(at, at + count);
    // The tail moves down with its terminator.
    std::memmove(at, at + count, static_cast<size_t>(s.CurLenW - pos - count + 1) * sizeof(ImWchar));
    s.CurLenW -= count;
    s.Edited = true;
}

// All or nothing: the UTF-8 form must still fit the caller's buffer with its
// terminator, and the wide text its own buffer.
static bool InsertChars(EditedText* t, int pos, const ImWchar* chars, int count)
{
    ImGuiInputTextState& s = *t->State;
    IM_ASSERT(pos >= 0 && pos <= s.CurLenW);
    const int bytes = Utf8Bytes(chars, chars + count);
    if (s.CurLenA + bytes + 1 > s.BufCapacityA || s.CurLenW + count + 1 > s.TextW.Size)
        return false;
    ImWchar* at = s.TextW.Data + pos;
    std::memmove(at + count, at, static_cast<size_t>(s.CurLenW - pos + 1) * sizeof(ImWchar));
    std::memcpy(at, chars, static_cast<size_t>(count) * sizeof(ImWchar));
    s.CurLenW += count;
    s.CurLenA += bytes;
    s.Edited = true;
    return true;
}

// The engine's hooks, mapped onto the glue above.
#define STB_TEXTEDIT_STRINGLEN(t) TextLength(t)
#define STB_TEXTEDIT_GETCHAR(t, i) CharAt(t, i)
#define STB_TEXTEDIT_GETWIDTH(t, line_start, i) CharWidth(t, line_start, i)
#define STB_TEXTEDIT_KEYTOTEXT(key) KeyChar(key)
#define STB_TEXTEDIT_LAYOUTROW(row, t, start) LayoutRow(row, t, start)
#define STB_TEXTEDIT_DELETECHARS(t, pos, count) DeleteChars(t, pos, count)
#define STB_TEXTEDIT_INSERTCHARS(t, pos, chars, count) InsertChars(t, pos, chars, count)
#define STB_TEXTEDIT_MOVEWORDLEFT(t, i) PreviousWordStart(t, i)
#define STB_TEXTEDIT_MOVEWORDRIGHT(t, i) NextWordStop(t, i)
#define STB_TEXTEDIT_NEWLINE ImWchar('\n')

#define STB_TEXTEDIT_K_LEFT TextEditKey_Left
#define STB_TEXTEDIT_K_RIGHT TextEditKey_Right
#define STB_TEXTEDIT_K_LINESTART TextEditKey_LineStart
#define STB_TEXTEDIT_K_LINEEND TextEditKey_LineEnd
#define STB_TEXTEDIT_K_TEXTSTART TextEditKey_TextStart
#define STB_TEXTEDIT_K_TEXTEND TextEditKey_TextEnd
#define STB_TEXTEDIT_K_DELETE TextEditKey_Delete
#define STB_TEXTEDIT_K_BACKSPACE TextEditKey_Backspace
#define STB_TEXTEDIT_K_UNDO TextEditKey_Undo
#define STB_TEXTEDIT_K_REDO TextEditKey_Redo
#define STB_TEXTEDIT_K_WORDLEFT TextEditKey_WordLeft
#define STB_TEXTEDIT_K_WORDRIGHT TextEditKey_WordRight
#define STB_TEXTEDIT_K_SHIFT TextEditKey_Shift
// Line moves of a multi-line editor: codes of their own that a single-line
// field never sends.
#define STB_TEXTEDIT_K_UP (TextEditKey_WordRight + 1)
#define STB_TEXTEDIT_K_DOWN (TextEditKey_WordRight + 2)
#define STB_TEXTEDIT_K_PGUP (TextEditKey_WordRight + 3)
#define STB_TEXTEDIT_K_PGDOWN (TextEditKey_WordRight + 4)

#undef IMSTB_TEXTEDIT_STRING
#define IMSTB_TEXTEDIT_STRING EditedText
#define IMSTB_TEXTEDIT_memmove std::memmove
#define IMSTB_TEXTEDIT_IMPLEMENTATION
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include "imstb_textedit.h"

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace KitStbEngine

using KitStbEngine::EditedText;

void TextEditLoad(ImGuiInputTextState& state, const char* text, int len, int capacity)
{
    IM_ASSERT(capacity >= 1 && len >= 0);
    state.BufCapacityA = capacity;
    state.TextW.resize(capacity + 1);
    // At most capacity - 1 characters, each from at least one byte.
    int chars = ImTextStrFromUtf8(state.TextW.Data, capacity, text, text + len);
    int bytes = ImTextCountUtf8BytesFromStr(state.TextW.Data, state.TextW.Data + chars);
    // A malformed byte decodes to U+FFFD, whose UTF-8 form takes three bytes.
    while (bytes > capacity - 1) {
        chars--;
        bytes -= ImTextCountUtf8BytesFromStr(state.TextW.Data + chars, state.TextW.Data + chars + 1);
    }
    state.TextW[chars] = 0;
    state.CurLenW = chars;
    state.CurLenA = bytes;
    TextEditSyncUtf8(state);
}

void TextEditSyncUtf8(ImGuiInputTextState& state)
{
    // Room for any text the wide buffer can hold, kept across frames so that
    // editing never allocates.
    state.TextA.reserve(state.TextW.Size * 4 + 1);
    state.TextA.resize(state.CurLenA + 1);
    const int written = ImTextStrToUtf8(state.TextA.Data, state.TextA.Size, state.TextW.Data,
                                        state.TextW.Data + state.CurLenW);
    IM_ASSERT(written == state.CurLenA && "byte count out of step with the text");
    (void)written;
    state.TextAIsValid = true;
}

void TextEditResetState(ImGuiInputTextState& state)
{
    KitStbEngine::stb_textedit_initialize_state(&state.Stb, 1);
}

void TextEditKeyPress(ImGuiInputTextState& state, int key)
{
    EditedText t{&state};
    KitStbEngine::stb_textedit_key(&t, &state.Stb, key);
    state.CursorFollow = true;
    state.CursorAnimReset();
}

void TextEditClick(ImGuiInputTextState& state, float x)
{
    EditedText t{&state};
    KitStbEngine::stb_textedit_click(&t, &state.Stb, x, GImGui->FontSize * 0.5f);
}

void TextEditDrag(ImGuiInputTextState& state, float x)
{
    EditedText t{&state};
    KitStbEngine::stb_textedit_drag(&t, &state.Stb, x, GImGui->FontSize * 0.5f);
}

void TextEditSelectWord(ImGuiInputTextState& state)
{
    EditedText t{&state};
    ImStb::STB_TexteditState& stb = state.Stb;
    // Back to the word's start unless the click was already at a line's start.
    if (stb.cursor > 0 && state.TextW[stb.cursor - 1] != '\n')
        TextEditKeyPress(state, TextEditKey_WordLeft);
    stb.select_start = stb.cursor;
    stb.cursor = KitStbEngine::NextWordEnd(&t, stb.cursor);
    stb.select_end = stb.cursor;
    KitStbEngine::stb_textedit_clamp(&t, &stb);
}

void TextEditSelectLine(ImGuiInputTextState& state)
{
    // A single line: the whole text, cursor at its end.
    state.Stb.select_start = 0;
    state.Stb.cursor = state.Stb.select_end = state.CurLenW;
    state.Stb.has_preferred_x = 0;
    state.CursorFollow = false;
}

bool TextEditCut(ImGuiInputTextState& state)
{
    EditedText t{&state};
    return KitStbEngine::stb_textedit_cut(&t, &state.Stb) != 0;
}

TextEditRoom TextEditPasteRoom(ImGuiInputTextState& state)
{
    EditedText t{&state};
    ImStb::STB_TexteditState& stb = state.Stb;
    KitStbEngine::stb_textedit_clamp(&t, &stb);
    const int from = ImMin(stb.select_start, stb.select_end);
    const int to = ImMax(stb.select_start, stb.select_end);
    const ImWchar* text = state.TextW.Data;
    const int bytes_kept = state.CurLenA - ImTextCountUtf8BytesFromStr(text + from, text + to);
    const int chars_kept = state.CurLenW - (to - from);
    return {state.BufCapacityA - 1 - bytes_kept, state.TextW.Size - 1 - chars_kept};
}

bool TextEditPaste(ImGuiInputTextState& state, const ImWchar* chars, int count)
{
    // Checked before the selection goes: a paste that does not fit must not
    // cost the user the selected text.
    const TextEditRoom room = TextEditPasteRoom(state);
    if (ImTextCountUtf8BytesFromStr(chars, chars + count) > room.Bytes || count > room.Chars)
        return false;
    EditedText t{&state};
    return KitStbEngine::stb_textedit_paste(&t, &state.Stb, chars, count) != 0;
}

void TextEditReplaceAll(ImGuiInputTextState& state, const ImWchar* chars, int count)
{
    EditedText t{&state};
    ImStb::STB_TexteditState& stb = state.Stb;
    KitStbEngine::stb_text_makeundo_replace(&t, &stb, 0, state.CurLenW, count);
    KitStbEngine::DeleteChars(&t, 0, state.CurLenW);
    int end = 0;
    if (count > 0 && KitStbEngine::InsertChars(&t, 0, chars, count))
        end = count;
    IM_ASSERT((count == 0 || end == count) && "replacement text does not fit");
    stb.cursor = stb.select_start = stb.select_end = end;
    stb.has_preferred_x = 0;
}

float TextEditWidth(const ImWchar* begin, const ImWchar* end)
{
    return KitStbEngine::LineWidth(begin, end, nullptr);
}
