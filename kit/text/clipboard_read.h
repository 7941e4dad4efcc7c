// Reading the clipboard for a paste only as far as it can matter. A paste
// takes no character below U+0020, and every other character costs it at
// least one byte of the field's room: once the clipboard's text holds more
// such characters than the room, the paste cannot fit, whatever follows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imgui.h"

// A field takes no character below this one: the control characters, tab
// and newline among them, are left out of what is typed or pasted.
constexpr unsigned int kFirstFieldChar = 0x20;

constexpr size_t kUnlimitedPasteRoom = SIZE_MAX;

// The room of the paste in progress, in characters, set by the text input
// core around its call to the library's clipboard getter; unlimited at any
// other time. A platform's getter may stop reading once its text holds more
// characters from kFirstFieldChar up than this.
extern size_t gPasteRoom;

// Replaces `out` with the UTF-8 form of the UTF-16 text `units`, read up to
// its first NUL or `count` units, and ends it with a NUL. A surrogate without
// its other half becomes U+FFFD, as it does in Windows' own conversion. With
// a room (not kUnlimitedPasteRoom), the characters below kFirstFieldChar,
// which the paste drops anyway, are left out, so that however many there are
// they cost a scan, and the text stops after the character that takes its
// length past `room`.
void ClipboardTextToUtf8(const ImWchar16* units, size_t count, size_t room, ImVector<char>& out);
