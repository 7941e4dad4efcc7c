/*
 * Tests ClipboardTextToUtf8 against a table of cases, each giving UTF-16 units, how many of them
 * the clipboard block holds, a room and the UTF-8 expected. Each case converts into a vector that
 * already holds a byte and checks that the result is NUL-terminated and matches. The cases expect
 * reading to stop at the first NUL or the block's end, each unpaired surrogate half to become
 * U+FFFD, and a limited room to drop control characters and stop after room plus one characters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clipboard_read.h"

namespace {

// Clipboard units as Windows hands them over, and the UTF-8 a paste reads.
struct ReadCase {
    const char* Name;
    std::vector<ImWchar16> Units;
    // Count can be smaller than Units, as in the pair cut by the block's end, whose two units are
    // read with a count of 1.
    size_t Count;  // units in the clipboard's block
    // With a limit, the cases read at most one character past it: "abcdef" with room 2 gives
    // "abc", and room 0 still gives "a".
    size_t Room;
    const char* Expected;
};

constexpr size_t kAll = kUnlimitedPasteRoom;

std::vector<ImWchar16> Units(const char* ascii)
{
    return std::vector<ImWchar16>(ascii, ascii + std::char_traits<char>::length(ascii));
}

TEST(ClipboardRead, ConvertsToUtf8AndStopsOnceNoMoreCanFit)
{
    // A surrogate pair: high half first, then low half.
    const std::vector<ImWchar16> grin = {0xD83D, 0xDE00};  // U+1F600
    const ReadCase cases[] = {
        {"plain", Units("ab"), 2, kAll, "ab"},
        {"two and three bytes", {0xE9, 0x20AC}, 2, kAll, "\xC3\xA9\xE2\x82\xAC"},
        {"a pair", grin, 2, kAll, "\xF0\x9F\x98\x80"},
        {"a high half before a letter", {0xD83D, 'a'}, 2, kAll, "\xEF\xBF\xBD" "a"},
        {"a low half alone", {0xDE00, 'a'}, 2, kAll, "\xEF\xBF\xBD" "a"},
        {"a pair the wrong way round", {0xDE00, 0xD83D}, 2, kAll, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a pair cut by the block's end", grin, 1, kAll, "\xEF\xBF\xBD"},
        {"up to the first NUL", {'a', 0, 'b'}, 3, kAll, "a"},
        {"up to the block's end without a NUL", Units("abc"), 2, kAll, "ab"},
        {"an empty block", {}, 0, kAll, ""},
        {"past the room by one", Units("abcdef"), 6, 2, "abc"},
        {"room 0", Units("ab"), 2, 0, "a"},
        {"control characters are kept without a room", Units("a\r\nb\t\x01"), 6, kAll, "a\r\nb\t\x01"},
        {"control characters are left out with a room", Units("\n\na\r\nb\tc\nd"), 10, 2, "abc"},
        {"line breaks, then the text", Units("\r\n\r\n\nabc"), 8, 127, "abc"},
        {"a high half before a line break", {0xD83D, '\n', 'a'}, 3, 5, "\xEF\xBF\xBD" "a"},
        {"a pair counts once", {0xD83D, 0xDE00, 0xD83D, 0xDE00, 0xD83D, 0xDE00}, 6, 1,
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"three bytes count once", {0x20AC, 0x20AC, 0x20AC}, 3, 1, "\xE2\x82\xAC\xE2\x82\xAC"},
        {"the text ends within the room", Units("ab\n"), 3, 2, "ab"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ImVector<char> out;
        // A stale byte, so the checks show the output is replaced, not appended to.
        out.push_back('x');  // replaced, not added to
        ClipboardTextToUtf8(c.Units.data(), c.Count, c.Room, out);
        ASSERT_GT(out.Size, 0);
        EXPECT_EQ(out.back(), '\0');
        // The length leaves out the terminating NUL checked above.
        EXPECT_EQ(std::string(out.Data, static_cast<size_t>(out.Size - 1)), c.Expected);
    }
}

}  // namespace
