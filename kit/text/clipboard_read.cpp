/*
 * Turns clipboard UTF-16 into UTF-8 for a paste, joining surrogate pairs and, while gPasteRoom is
 * set, dropping control characters and stopping once more characters than the room have been read.
 */
#include "clipboard_read.h"

#include "imgui_internal.h"

size_t gPasteRoom = kUnlimitedPasteRoom;

namespace {

constexpr unsigned int kHighSurrogateFirst = 0xD800;
constexpr unsigned int kLowSurrogateFirst = 0xDC00;
constexpr unsigned int kLowSurrogateLast = 0xDFFF;
constexpr unsigned int kFirstAbovePlaneZero = 0x10000;  // the first a pair stands for
constexpr unsigned int kSurrogateBits = 10;              // of the character, in each half

bool IsSurrogate(unsigned int unit)
{
    return unit >= kHighSurrogateFirst && unit <= kLowSurrogateLast;
}

bool IsHighSurrogate(unsigned int unit)
{
    return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
}

bool IsLowSurrogate(unsigned int unit)
{
    return unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast;
}

}  // namespace

void ClipboardTextToUtf8(const ImWchar16* units, size_t count, size_t room, ImVector<char>& out)
{
    out.resize(0);
    // An unlimited room keeps every character, so only a sized paste drops those below
    // kFirstFieldChar.
    const bool keep_refused = room == kUnlimitedPasteRoom;
    size_t taken = 0;
    // Runs while taken <= room, so with room 3 it stops after the fourth counted character.
    for (size_t i = 0; i < count && units[i] != 0 && taken <= room;) {
        unsigned int c = units[i++];
        if (c < kFirstFieldChar && !keep_refused)
            continue;
        // A pair D800 DC00 joins to 0x10000 + (0 << 10) + 0 = U+10000.
        if (IsHighSurrogate(c) && i < count && IsLowSurrogate(units[i]))
            c = kFirstAbovePlaneZero + ((c - kHighSurrogateFirst) << kSurrogateBits) + (units[i++] - kLowSurrogateFirst);
        else if (IsSurrogate(c))
            c = IM_UNICODE_CODEPOINT_INVALID;
        // Holds up to four UTF-8 bytes and the terminator.
        char utf8[5];
        for (const char* byte = ImTextCharToUtf8(utf8, c); *byte != '\0'; byte++)
            out.push_back(*byte);
        // U+FFFD from a lone surrogate counts toward the room too.
        if (c >= kFirstFieldChar)
            taken++;
    }
    out.push_back('\0');
}
