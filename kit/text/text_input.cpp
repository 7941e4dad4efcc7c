#include "text_input.h"

#include <cmath>
#include <cstring>

#include "animate.h"
#include "clipboard_read.h"
#include "draw_shapes.h"
#include "kit_colors.h"
#include "kit_item.h"
#include "kit_state.h"
#include "kit_style.h"
#include "round_half_away.h"
#include "text_edit_engine.h"
#include "utf8_copy.h"
#include "widget_anim_map.h"

// Edits the library's one input-text state through its fields: on an upgrade,
// re-check them against the library's InputTextEx.
static_assert(IMGUI_VERSION_NUM == 19010);

namespace {

// Longer texts are not drawn: the draw list would reserve too many vertices.
constexpr int kMaxDrawnTextBytes = 2 * 1024 * 1024;

// The library's filter for a field without flags: no control characters
// (Tab and newline included), nothing outside the character range; typed
// characters also lose DEL, which some keyboards send for Backspace, and the
// private-use codes some platforms send for special keys.
bool AcceptChar(unsigned int c, bool typed)
{
    if (c < kFirstFieldChar || c > IM_UNICODE_CODEPOINT_MAX)
        return false;
    return !typed || (c != 0x7F && !(c >= 0xE000 && c <= 0xF8FF));
}

// A surrogate reaches the field alone when the platform sends half a pair
// (a pair's low half without its high one): it is no character, and kept it
// would be stored as bytes that are not UTF-8. Like the library's own lone
// high surrogate it becomes the replacement character.
ImWchar TypedChar(ImWchar c)
{
    return c >= 0xD800 && c <= 0xDFFF ? static_cast<ImWchar>(IM_UNICODE_CODEPOINT_INVALID) : c;
}

bool SameText(const char* a, int a_len, const char* b, int b_len)
{
    return a_len == b_len && std::memcmp(a, b, static_cast<size_t>(a_len)) == 0;
}

// Where the text's left end and top sit before any scrolling. A centred field
// centres the width measured at the previous call.
ImVec2 TextOrigin(const ImRect& frame, float text_offset, bool centred, float text_width)
{
    const float font_size = GImGui->FontSize;
    const float x = centred ? frame.Min.x + (frame.GetWidth() - text_width) * 0.5f : frame.Min.x + text_offset;
    return ImVec2(x, (frame.Min.y + frame.Max.y) * 0.5f - font_size * 0.5f);
}

// Activation by a click, or by keyboard navigation: the state becomes this
// field's, loaded from the buffer. Returns whether everything is to be
// selected.
bool Activate(ImGuiInputTextState& state, ImGuiID id, const char* buf, int buf_len, int buf_size, bool clicked,
              bool by_nav)
{
    ImGuiContext& g = *GImGui;
    state.CursorAnimReset();
    // The field losing the state hands its final text over to its next call.
    ImGui::InputTextDeactivateHook(state.ID);

    // Back on the same field with the same text: cursor, selection and undo
    // history carry over.
    const bool resume = state.ID == id && state.TextAIsValid && SameText(state.TextA.Data, state.CurLenA, buf, buf_len);
    state.ID = id;
    state.Flags = 0;
    TextEditLoad(state, buf, buf_len, buf_size);
    // Escape puts back the text as loaded: malformed bytes already replaced,
    // trimmed to the capacity.
    state.InitialTextA.resize(state.CurLenA + 1);
    std::memcpy(state.InitialTextA.Data, state.TextA.Data, static_cast<size_t>(state.CurLenA) + 1);
    if (resume) {
        state.CursorClamp();
    } else {
        state.ScrollX = 0.0f;
        TextEditResetState(state);
    }

    const bool keep_nav_state = resume && (g.NavActivateFlags & ImGuiActivateFlags_TryToPreserveState) != 0;
    return (by_nav && !keep_nav_state) || (clicked && g.IO.KeyCtrl);
}

void HandleMouse(ImGuiInputTextState& state, bool hovered, bool select_all, float mouse_x)
{
    const ImGuiIO& io = GImGui->IO;
    if (select_all) {
        state.SelectAll();
        state.SelectedAllMouseLock = true;  // no drag until the button goes up
    } else if (hovered && io.MouseClickedCount[0] >= 2 && !io.KeyShift) {
        TextEditClick(state, mouse_x);
        if (io.MouseClickedCount[0] % 2 == 0)
            TextEditSelectWord(state);
        else
            TextEditSelectLine(state);
        state.CursorAnimReset();
    } else if (io.MouseClicked[0] && !state.SelectedAllMouseLock) {
        if (hovered) {
            if (io.KeyShift)
                TextEditDrag(state, mouse_x);
            else
                TextEditClick(state, mouse_x);
            state.CursorAnimReset();
        }
    } else if (io.MouseDown[0] && !state.SelectedAllMouseLock && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
        TextEditDrag(state, mouse_x);
        state.CursorAnimReset();
        state.CursorFollow = true;
    }
    if (state.SelectedAllMouseLock && !io.MouseDown[0])
        state.SelectedAllMouseLock = false;
}

// Typed characters; the queue is consumed whether or not they go in.
void HandleCharacters(ImGuiInputTextState& state, bool by_nav)
{
    ImGuiIO& io = GImGui->IO;
    if (io.InputQueueCharacters.Size == 0)
        return;
    // Ctrl without Alt is a shortcut; Ctrl+Alt is AltGr on some keyboards.
    const bool shortcut_held = (io.KeyCtrl && !io.KeyAlt) || (io.ConfigMacOSXBehaviors && io.KeySuper);
    if (!shortcut_held && !by_nav)
        for (const ImWchar c : io.InputQueueCharacters)
            if (AcceptChar(c, true))
                TextEditKeyPress(state, TypedChar(c));
    io.InputQueueCharacters.resize(0);
}

void CopyToClipboard(const ImGuiInputTextState& state)
{
    const bool selection = state.HasSelection();
    const ImWchar* from = state.TextW.Data + (selection ? ImMin(state.Stb.select_start, state.Stb.select_end) : 0);
    const ImWchar* to = state.TextW.Data + (selection ? ImMax(state.Stb.select_start, state.Stb.select_end) : state.CurLenW);
    const int size = ImTextCountUtf8BytesFromStr(from, to) + 1;
    char* utf8 = static_cast<char*>(IM_ALLOC(static_cast<size_t>(size)));
    ImTextStrToUtf8(utf8, size, from, to);
    ImGui::SetClipboardText(utf8);
    IM_FREE(utf8);
}

// Reads the clipboard only as far as the paste can still fit: past the room,
// what follows cannot change that it does not.
void PasteFromClipboard(ImGuiInputTextState& state)
{
    const TextEditRoom room = TextEditPasteRoom(state);
    if (room.Bytes <= 0 || room.Chars <= 0)
        return;
    // Each character taken costs at least a byte and a character of room.
    gPasteRoom = static_cast<size_t>(ImMin(room.Bytes, room.Chars));
    const char* clip = ImGui::GetClipboardText();
    gPasteRoom = kUnlimitedPasteRoom;
    if (clip == nullptr)
        return;
    ImVector<ImWchar> chars;
    int bytes = 0;
    for (const char* p = clip; *p != '\0';) {
        // Decoding stops at the terminator, even inside a truncated sequence.
        const char* end = p + 1;
        while (end < p + 4 && *end != '\0')
            end++;
        unsigned int c = 0;
        p += ImTextCharFromUtf8(&c, p, end);
        if (!AcceptChar(c, false))
            continue;
        const ImWchar taken = static_cast<ImWchar>(c);
        bytes += ImTextCountUtf8BytesFromStr(&taken, &taken + 1);
        chars.push_back(taken);
        if (bytes > room.Bytes || chars.Size > room.Chars)
            return;
    }
    if (!chars.empty() && TextEditPaste(state, chars.Data, chars.Size))
        state.CursorFollow = true;
}

struct KeyOutcome {
    bool EndEdit = false;
    bool Revert = false;
};

// The editing keys and shortcuts, one action per frame. Every shortcut is
// asked on every frame, in the same order, so that its route stays claimed.
KeyOutcome HandleKeys(ImGuiInputTextState& state, ImGuiID id)
{
    const ImGuiIO& io = GImGui->IO;
    const bool mac = io.ConfigMacOSXBehaviors;
    const int shift = io.KeyShift ? TextEditKey_Shift : 0;
    const bool word_mod = mac ? io.KeyAlt : io.KeyCtrl;
    const bool line_mod = mac && io.KeySuper && !io.KeyCtrl && !io.KeyAlt;
    const ImGuiInputFlags rep = ImGuiInputFlags_Repeat;

    const bool cut = ImGui::Shortcut(ImGuiMod_Shortcut | ImGuiKey_X, id, rep) ||
                     ImGui::Shortcut(ImGuiMod_Shift | ImGuiKey_Delete, id, rep);
    const bool copy = ImGui::Shortcut(ImGuiMod_Shortcut | ImGuiKey_C, id) ||
                      ImGui::Shortcut(ImGuiMod_Ctrl | ImGuiKey_Insert, id);
    const bool paste = ImGui::Shortcut(ImGuiMod_Shortcut | ImGuiKey_V, id, rep) ||
                       ImGui::Shortcut(ImGuiMod_Shift | ImGuiKey_Insert, id, rep);
    const bool undo = ImGui::Shortcut(ImGuiMod_Shortcut | ImGuiKey_Z, id, rep);
    const bool redo = ImGui::Shortcut(ImGuiMod_Shortcut | ImGuiKey_Y, id, rep) ||
                      (mac && ImGui::Shortcut(ImGuiMod_Shortcut | ImGuiMod_Shift | ImGuiKey_Z, id, rep));
    const bool select_all = ImGui::Shortcut(ImGuiMod_Shortcut | ImGuiKey_A, id);
    const bool gamepad = (io.ConfigFlags & ImGuiConfigFlags_NavEnableGamepad) != 0 &&
                         (io.BackendFlags & ImGuiBackendFlags_HasGamepad) != 0;
    const bool enter = ImGui::IsKeyPressed(ImGuiKey_Enter, true) || ImGui::IsKeyPressed(ImGuiKey_KeypadEnter, true);
    const bool gamepad_enter = gamepad && (ImGui::IsKeyPressed(ImGuiKey_NavGamepadActivate, false) ||
                                           ImGui::IsKeyPressed(ImGuiKey_NavGamepadInput, false));
    const bool cancel = ImGui::Shortcut(ImGuiKey_Escape, id, rep) ||
                        (gamepad && ImGui::Shortcut(ImGuiKey_NavGamepadCancel, id, rep));

    KeyOutcome out;
    if (ImGui::IsKeyPressed(ImGuiKey_LeftArrow)) {
        TextEditKeyPress(state, (line_mod ? TextEditKey_LineStart : word_mod ? TextEditKey_WordLeft : TextEditKey_Left) | shift);
    } else if (ImGui::IsKeyPressed(ImGuiKey_RightArrow)) {
        TextEditKeyPress(state, (line_mod ? TextEditKey_LineEnd : word_mod ? TextEditKey_WordRight : TextEditKey_Right) | shift);
    } else if (ImGui::IsKeyPressed(ImGuiKey_Home)) {
        TextEditKeyPress(state, (io.KeyCtrl ? TextEditKey_TextStart : TextEditKey_LineStart) | shift);
    } else if (ImGui::IsKeyPressed(ImGuiKey_End)) {
        TextEditKeyPress(state, (io.KeyCtrl ? TextEditKey_TextEnd : TextEditKey_LineEnd) | shift);
    } else if (ImGui::IsKeyPressed(ImGuiKey_Delete) && !cut) {
        if (!state.HasSelection() && word_mod)
            TextEditKeyPress(state, TextEditKey_WordRight | TextEditKey_Shift);  // delete to the next word
        TextEditKeyPress(state, TextEditKey_Delete | shift);
    } else if (ImGui::IsKeyPressed(ImGuiKey_Backspace)) {
        if (!state.HasSelection()) {
            if (word_mod)
                TextEditKeyPress(state, TextEditKey_WordLeft | TextEditKey_Shift);
            else if (mac && io.KeySuper && !io.KeyAlt && !io.KeyCtrl)
                TextEditKeyPress(state, TextEditKey_LineStart | TextEditKey_Shift);
        }
        TextEditKeyPress(state, TextEditKey_Backspace | shift);
    } else if (enter || gamepad_enter) {
        if (io.ConfigInputTextEnterKeepActive)
            state.SelectAll();
        else
            out.EndEdit = true;
    } else if (cancel) {
        out.EndEdit = out.Revert = true;
    } else if (undo || redo) {
        TextEditKeyPress(state, undo ? TextEditKey_Undo : TextEditKey_Redo);
        state.ClearSelection();
    } else if (select_all) {
        state.SelectAll();
        state.CursorFollow = true;
    } else if (cut || copy) {
        if (io.SetClipboardTextFn != nullptr)
            CopyToClipboard(state);
        if (cut) {
            if (!state.HasSelection())
                state.SelectAll();
            state.CursorFollow = true;
            TextEditCut(state);
        }
    } else if (paste) {
        PasteFromClipboard(state);
    }
    return out;
}

// Puts back the text loaded at activation, as one undo step.
void Revert(ImGuiInputTextState& state)
{
    const char* initial = state.InitialTextA.Data;
    const int initial_len = state.InitialTextA.Size - 1;
    ImVector<ImWchar> chars;
    chars.resize(initial_len + 1);
    const int count = ImTextStrFromUtf8(chars.Data, chars.Size, initial, initial + initial_len);
    TextEditReplaceAll(state, chars.Data, count);
}

// The caret follows in steps of a quarter of the frame; a centred field
// never scrolls.
void FollowCaret(ImGuiInputTextState& state, float caret_x, float frame_width, float text_offset, bool centred)
{
    if (centred) {
        state.ScrollX = 0.0f;
    } else if (state.CursorFollow) {
        const float step = frame_width * 0.25f;
        const float visible = frame_width - text_offset;
        if (caret_x < state.ScrollX)
            state.ScrollX = IM_TRUNC(ImMax(0.0f, caret_x - step));
        else if (caret_x - visible >= state.ScrollX)
            state.ScrollX = IM_TRUNC(caret_x - visible + step);
    }
    state.CursorFollow = false;
}

// One accent rectangle per line of the selection, spanning the frame's
// height less the inset.
void DrawSelection(ImDrawList* dl, const ImGuiInputTextState& state, const ImRect& frame, float inset, float line_x)
{
    const ImGuiContext& g = *GImGui;
    const ImWchar* text = state.TextW.Data;
    const ImWchar* p = text + ImMin(state.Stb.select_start, state.Stb.select_end);
    const ImWchar* end = text + ImMax(state.Stb.select_start, state.Stb.select_end);
    const ImU32 col = ColorWithGlobalAlpha((*gKitColorTable)[KitColor_Accent], 0.2f);
    const float rounding = GetKitStyle().FrameRounding;
    float x = line_x + TextEditWidth(ImStrbolW(p, text), p);
    while (p < end) {
        const ImWchar* run_end = p;
        while (run_end < end && *run_end != '\n')
            run_end++;
        float width = TextEditWidth(p, run_end);
        if (width <= 0.0f)  // an empty line shows as half a space
            width = IM_TRUNC(g.Font->GetCharAdvance(' ') * (g.FontSize / g.Font->FontSize) * 0.5f);
        ImRect r(x, frame.Min.y + inset, x + width, frame.Max.y - inset);
        r.ClipWith(frame);
        if (r.Min.x < r.Max.x && r.Min.y < r.Max.y)
            DrawRectFilled(dl, r.Min, r.Max, col, rounding, ImDrawFlags_RoundCornersAll);
        p = run_end < end ? run_end + 1 : end;
        x = line_x;
    }
}

}  // namespace

bool KitInputTextEx(std::string_view label, std::string_view hint, char* buf, int buf_size, float text_offset,
                    float inset, ImU32 text_color, bool centred, const ImRect* frame, bool* active,
                    ImGuiInputTextFlags flags, ImGuiInputTextCallback callback, void* callback_data,
                    bool on_foreground)
{
    (void)hint;
    (void)flags;
    (void)callback;
    (void)callback_data;
    IM_ASSERT(buf != nullptr && buf_size >= 1 && frame != nullptr && active != nullptr);
    ImGuiContext& g = *GImGui;
    ImGuiIO& io = g.IO;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImRect& bb = *frame;
    const ImGuiID id = window->GetID(label.data());
    InputTextAnim& anim = FindAnimRecord<InputTextAnim>(id);

    // A window skipping its items lays none out: its fields take no mouse.
    const bool hovered = !window->SkipItems &&
                         (on_foreground ? MouseInRect(bb) : ImGui::ItemHoverable(bb, id, g.LastItemData.InFlags));
    const int buf_len = BoundedTextLength(buf, buf_size);
    ImGuiInputTextState* state = ImGui::GetInputTextState(id);

    // Activation and the keys the field then owns.
    const bool by_nav = g.ActiveId != id && g.NavActivateId == id &&
                        ((g.NavActivateFlags & ImGuiActivateFlags_PreferInput) != 0 ||
                         g.NavInputSource == ImGuiInputSource_Keyboard);
    const bool clicked = hovered && io.MouseClicked[0];
    const bool activating = clicked || by_nav;
    bool select_all = false;
    if (activating && g.ActiveId != id) {
        state = &g.InputTextState;
        select_all = Activate(*state, id, buf, buf_len, buf_size, clicked, by_nav);
        ImGui::SetActiveID(id, window);
        ImGui::SetFocusID(id, window);
        ImGui::FocusWindow(window);
    }
    if (g.ActiveId == id) {
        if (clicked)
            ImGui::SetKeyOwner(ImGuiKey_MouseLeft, id);
        g.ActiveIdUsingNavDirMask |= (1 << ImGuiDir_Left) | (1 << ImGuiDir_Right);
        ImGui::SetKeyOwner(ImGuiKey_Home, id);
        ImGui::SetKeyOwner(ImGuiKey_End, id);
        if (io.ConfigMacOSXBehaviors)
            ImGui::SetKeyOwner(ImGuiMod_Alt, id);
    }
    // Made active by something else, without the state: let go at once.
    if (g.ActiveId == id && state == nullptr)
        ImGui::ClearActiveID();
    // A click anywhere but on the field ends the edit.
    bool end_edit = g.ActiveId == id && io.MouseClicked[0] && !activating;

    // Mouse, characters, then keys and shortcuts.
    KeyOutcome keys;
    if (g.ActiveId == id) {
        state->Edited = false;
        state->BufCapacityA = buf_size;
        state->Flags = 0;
        // Other items stay hoverable while the field is not being dragged on.
        g.ActiveIdAllowOverlap = !io.MouseDown[0];
        const float mouse_x = io.MousePos.x - TextOrigin(bb, text_offset, centred, anim.TextWidth).x + state->ScrollX;
        HandleMouse(*state, hovered, select_all, mouse_x);
        HandleCharacters(*state, by_nav);
        if (!g.ActiveIdIsJustActivated && !end_edit) {
            keys = HandleKeys(*state, id);
            end_edit |= keys.EndEdit;
        }
    }

    // Revert or write back; the working UTF-8 copy is refreshed every active
    // frame, so whatever takes the active ID away hands over the current text.
    const char* new_text = nullptr;
    int new_len = 0;
    if (g.ActiveId == id) {
        // Escape writes back only when the buffer differs from the activation text.
        const bool restore =
            keys.Revert && !SameText(buf, buf_len, state->InitialTextA.Data, state->InitialTextA.Size - 1);
        if (restore)
            Revert(*state);
        TextEditSyncUtf8(*state);
        if ((restore || !keys.Revert) && !SameText(state->TextA.Data, state->CurLenA, buf, buf_len)) {
            new_text = state->TextA.Data;
            new_len = state->CurLenA;
        }
    }
    // The frame after another item took the active ID: the text the field
    // had then, unless the buffer already holds it.
    ImGuiInputTextDeactivatedState& handed = g.InputTextDeactivatedState;
    if (handed.ID == id) {
        if (g.ActiveId != id && ImGui::IsItemDeactivatedAfterEdit() && handed.TextA.Size > 0 &&
            !SameText(handed.TextA.Data, handed.TextA.Size - 1, buf, buf_len)) {
            new_text = handed.TextA.Data;
            new_len = handed.TextA.Size - 1;
        }
        handed.ID = 0;
    }
    const bool value_changed = new_text != nullptr;
    if (value_changed)
        CopyUtf8Bounded(buf, buf_size, new_text, new_len);

    const bool was_active = g.ActiveId == id;
    if (was_active && end_edit)
        ImGui::ClearActiveID();
    else if (was_active)
        g.WantTextInputNextFrame = 1;
    // Still true on the frame Enter or a click outside ends the edit.
    *active = was_active && !keys.Revert;
    const bool editing = *active;

    const char* text = editing ? state->TextA.Data : buf;
    const int text_len = editing ? state->CurLenA : BoundedTextLength(buf, buf_size);
    anim.TextWidth = ImGui::CalcTextSize(text, text + text_len).x;
    const ImVec2 origin = TextOrigin(bb, text_offset, centred, anim.TextWidth);
    ImDrawList* dl = on_foreground ? ImGui::GetForegroundDrawList() : window->DrawList;

    float caret_x = 0.0f;
    float scroll = 0.0f;
    if (editing) {
        const ImWchar* w = state->TextW.Data;
        const ImWchar* cursor = w + state->Stb.cursor;
        caret_x = TextEditWidth(ImStrbolW(cursor, w), cursor);
        FollowCaret(*state, caret_x, bb.GetWidth(), text_offset, centred);
        scroll = state->ScrollX;
        if (state->HasSelection())
            DrawSelection(dl, *state, bb, inset, origin.x - scroll);
    }
    if (text_len > 0 && text_len < kMaxDrawnTextBytes) {
        const ImVec4 clip(bb.Min.x, bb.Min.y, bb.Max.x, bb.Max.y);
        dl->AddText(g.Font, g.FontSize, ImVec2(origin.x - scroll, origin.y), text_color, text, text + text_len, 0.0f,
                    &clip);
    }
    if (editing) {
        const float x = IM_TRUNC(origin.x - scroll + caret_x);
        const float y = IM_TRUNC(origin.y + g.FontSize);
        AnimateFloat(&anim.CaretX, x - bb.Min.x, kSpeedFollow, AnimateMode_Lerp);
        // Drawn every frame, no blinking, while the caret's cell is in the frame.
        const ImRect cell(x, y - g.FontSize + 0.5f, x + 1.0f, y - 1.5f);
        if (cell.Overlaps(bb)) {
            const float line_x = bb.Min.x + anim.CaretX;
            DrawLine(dl, ImVec2(line_x, bb.Min.y + inset), ImVec2(line_x, bb.Max.y - inset),
                     ColorWithGlobalAlpha((*gKitColorTable)[KitColor_Text], 1.0f), RoundHalfAway(gKitState->Scale));
        }
        // The IME window sits at the true caret, one pixel left so it can cover it.
        g.PlatformImeData.WantVisible = true;
        g.PlatformImeData.InputPos = ImVec2(x - 1.0f, y - g.FontSize);
        g.PlatformImeData.InputLineHeight = g.FontSize;
    }

    if (g.LogEnabled) {
        ImGui::LogSetNextTextDecoration("{", "}");
        ImGui::LogRenderedText(&origin, text, text + text_len);
    }
    if (value_changed)
        ImGui::MarkItemEdited(id);
    return value_changed;
}
