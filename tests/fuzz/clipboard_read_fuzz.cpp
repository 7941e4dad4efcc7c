// A paste's reading of arbitrary UTF-16 clipboard text: never past the
// block it is given, always well-formed UTF-8 ending in one NUL, and with a
// room the start of the whole text without its characters below U+0020,
// stopped exactly at the character that takes the count past the room.
//
// Input: [room, 255 meaning none] then the clipboard's units, two bytes each
// (low byte first); the block holds exactly those units, NULs included.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "clipboard_read.h"

namespace {

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "clipboard_read_fuzz: %s\n", why);
    std::abort();
}

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The bytes a sequence takes from its lead byte; 0 for a byte that cannot lead.
size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Checks the text is a run of whole sequences and counts the characters a
// field takes: every character that does not start below U+0020.
size_t CheckedTakenCount(const ImVector<char>& text)
{
    if (text.Size < 1 || text.back() != '\0')
        Fail("the text does not end with a NUL");
    const size_t length = static_cast<size_t>(text.Size - 1);
    if (std::strlen(text.Data) != length)
        Fail("a NUL inside the text");
    size_t taken = 0;
    for (size_t i = 0; i < length;) {
        const auto lead = static_cast<unsigned char>(text.Data[i]);
        const size_t n = SequenceLength(lead);
        if (n == 0 || i + n > length)
            Fail("a byte that cannot start a character, or a sequence cut short");
        for (size_t k = 1; k < n; k++)
            if (!IsContinuation(static_cast<unsigned char>(text.Data[i + k])))
                Fail("a sequence cut short");
        taken += lead >= kFirstFieldChar ? 1 : 0;
        i += n;
    }
    return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t room = data[0] == 255 ? kUnlimitedPasteRoom : data[0];
    const size_t count = (size - 1) / 2;
    // Exactly the block's units on the heap, so that a read past them is caught.
    std::vector<ImWchar16> units(count);
    for (size_t i = 0; i < count; i++)
        units[i] = static_cast<ImWchar16>(data[1 + 2 * i] | data[2 + 2 * i] << 8);

    ImVector<char> whole, read;
    ClipboardTextToUtf8(units.data(), count, kUnlimitedPasteRoom, whole);
    ClipboardTextToUtf8(units.data(), count, room, read);
    CheckedTakenCount(whole);
    const size_t taken = CheckedTakenCount(read);
    // In UTF-8 a byte below 0x20 is always a character of its own.
    ImVector<char> taken_whole;
    for (int i = 0; i < whole.Size; i++)
        if (room == kUnlimitedPasteRoom || static_cast<unsigned char>(whole.Data[i]) >= kFirstFieldChar ||
            whole.Data[i] == '\0')
            taken_whole.push_back(whole.Data[i]);
    if (read.Size > taken_whole.Size ||
        std::memcmp(read.Data, taken_whole.Data, static_cast<size_t>(read.Size - 1)) != 0)
        Fail("what a paste reads is not the start of the text it takes");
    if (taken > room && taken - room > 1)
        Fail("read on after the count passed the room");
    if (read.Size < taken_whole.Size && taken != room + 1)
        Fail("stopped before the count passed the room");
    return 0;
}
