/*
 * Checks the embedded icon font's cmap table twice: byte by byte against the expected layout, and
 * through stb_truetype's own lookup. The first test reads the table header, the three encoding
 * records, the format 4 subtable they share and the header of the format 0 subtable after it. The
 * second points stb at each record's subtable in turn and checks that exactly the letters A to P
 * map to glyphs. kRecords is shared by both tests, so a change of layout must update it once.
 */
#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "imstb_truetype.h"
#include "support/sfnt.h"

namespace {

// SubtableOffset counts from the start of the cmap table, not from the start of the file.
struct EncodingRecord {
    int Platform, Encoding;
    uint32_t SubtableOffset;
};

// The three records in their stored order; both Unicode ones share the format 4 subtable.
const EncodingRecord kRecords[] = {{0, 3, 28}, {1, 0, 68}, {3, 1, 28}};

TEST(IconFontCmap, RecordsAndSubtableHeaders)
{
    const FontBytes& f = gIconFontTtf;
    const auto cmap = FindSfntTable(f, "cmap");
    ASSERT_TRUE(cmap);
    const size_t at = cmap->Offset;
    EXPECT_EQ(ReadU16(f, at), 0);
    // Asserted rather than expected, because the loop below reads exactly three records.
    ASSERT_EQ(ReadU16(f, at + 2), 3);
    for (int r = 0; r < 3; r++) {
        SCOPED_TRACE(r);
        // After the 4-byte table header each record takes 8 bytes, so record 2 starts at at + 20.
        EXPECT_EQ(ReadU16(f, at + 4 + 8 * r), kRecords[r].Platform);
        EXPECT_EQ(ReadU16(f, at + 6 + 8 * r), kRecords[r].Encoding);
        EXPECT_EQ(ReadU32(f, at + 8 + 8 * r), kRecords[r].SubtableOffset);
    }
    // Format 4: format, length, language, segCountX2, searchRange, entrySelector,
    // rangeShift, endCodes, pad, startCodes, idDeltas, idRangeOffsets.
    const int format4[] = {4, 40, 0, 6, 4, 1, 2, 0x0000, 0x0050, 0xFFFF, 0, 0x0000, 0x0041, 0xFFFF, 0, 0xFFC0, 1, 0, 0, 0};
    // Twenty fields from at + 28 end at at + 68, where the format 0 subtable starts. The middle
    // segment maps 0x41 + 0xFFC0 = 1 modulo 65536, so A is glyph 1 and P (0x50) is glyph 16.
    for (size_t i = 0; i < std::size(format4); i++)
        EXPECT_EQ(ReadU16(f, at + 28 + 2 * i), format4[i]) << i;
    EXPECT_EQ(ReadU16(f, at + 68), 0);
    // 262 is a 6-byte header plus 256 one-byte glyph ids; 68 + 262 = 330, the cmap length the file
    // test expects.
    EXPECT_EQ(ReadU16(f, at + 70), 262);
    EXPECT_EQ(ReadU16(f, at + 72), 0);
}

TEST(IconFontCmap, EveryRecordMapsExactlyTheLettersAToP)
{
    const FontBytes& f = gIconFontTtf;
    stbtt_fontinfo font;
    ASSERT_TRUE(stbtt_InitFont(&font, f.data(), 0));
    const int cmap = static_cast<int>(FindSfntTable(f, "cmap")->Offset);

    struct Lookup {
        int Codepoint, Glyph;
    };
    // Space, '@', 'Q' and 'a' lie just outside the range or in lower case, and must fall back to
    // glyph 0.
    const Lookup lookups[] = {{0x41, 1}, {0x4B, 11}, {0x50, 16}, {0x20, 0}, {0x40, 0}, {0x51, 0}, {0x61, 0}};
    for (const EncodingRecord& record : kRecords) {
        SCOPED_TRACE(testing::Message() << "platform " << record.Platform << " encoding " << record.Encoding);
        font.index_map = cmap + static_cast<int>(record.SubtableOffset);  // look up through this record only
        for (const Lookup& l : lookups)
            EXPECT_EQ(stbtt_FindGlyphIndex(&font, l.Codepoint), l.Glyph) << std::hex << l.Codepoint;
        int mapped = 0;
        // Code 0 is skipped because every subtable maps it to glyph 0 anyway; 16 hits means A to P
        // and nothing else below 256.
        for (int c = 1; c < 256; c++)
            mapped += stbtt_FindGlyphIndex(&font, c) != 0;
        EXPECT_EQ(mapped, 16);
    }
}

}  // namespace
