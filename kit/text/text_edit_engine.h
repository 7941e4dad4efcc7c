// The kit's text-edit engine: the stb editor that ships with the library,
// compiled by the kit over the library's shared input-text state with glue of
// its own. The state keeps the text as wide characters; the glue keeps its
// UTF-8 byte count in step, so the count is always the length of the text's
// UTF-8 form and never exceeds the caller's capacity minus the terminator.
#pragma once

#include "imgui.h"
#include "imgui_internal.h"

// Keys of the engine. A character code inserts that character; the editing
// keys lie above every character code, and Shift extends the selection.
enum TextEditKey : int {
    TextEditKey_Left = 0x200000,
    TextEditKey_Right,
    TextEditKey_LineStart,
    TextEditKey_LineEnd,
    TextEditKey_TextStart,
    TextEditKey_TextEnd,
    TextEditKey_Delete,
    TextEditKey_Backspace,
    TextEditKey_Undo,
    TextEditKey_Redo,
    TextEditKey_WordLeft,
    TextEditKey_WordRight,
    TextEditKey_Shift = 0x400000,
};

// Loads `len` bytes of UTF-8 into the state as its working text for a caller
// buffer of `capacity` bytes: malformed bytes become U+FFFD, and whole
// characters are dropped from the end until the UTF-8 form fits in
// capacity - 1 bytes. Cursor, selection and undo history are left alone.
void TextEditLoad(ImGuiInputTextState& state, const char* text, int len, int capacity);

// Rewrites the state's UTF-8 copy (TextA) from its wide text.
void TextEditSyncUtf8(ImGuiInputTextState& state);

// Cursor at the start, no selection, empty undo history, single line.
void TextEditResetState(ImGuiInputTextState& state);

// One key or character; the caret is to be followed afterwards.
void TextEditKeyPress(ImGuiInputTextState& state, int key);

// Mouse at text x (0 = the text's left end): place the cursor, or extend the
// selection to it.
void TextEditClick(ImGuiInputTextState& state, float x);
void TextEditDrag(ImGuiInputTextState& state, float x);

// After a click placed the cursor: select the word around it, or the line.
void TextEditSelectWord(ImGuiInputTextState& state);
void TextEditSelectLine(ImGuiInputTextState& state);

// Deletes the selection; false when there is none.
bool TextEditCut(ImGuiInputTextState& state);

// What a paste may put in place of the selection: UTF-8 bytes and
// characters, within the caller's capacity.
struct TextEditRoom {
    int Bytes;
    int Chars;
};
TextEditRoom TextEditPasteRoom(ImGuiInputTextState& state);

// Replaces the selection with `chars` as one edit. When the result would not
// fit the capacity nothing changes, selection included, and it returns false.
bool TextEditPaste(ImGuiInputTextState& state, const ImWchar* chars, int count);

// Replaces the whole text, recorded as one undo step.
void TextEditReplaceAll(ImGuiInputTextState& state, const ImWchar* chars, int count);

// Width of [begin, end) in the current font at the current size, up to the
// first newline.
float TextEditWidth(const ImWchar* begin, const ImWchar* end);
