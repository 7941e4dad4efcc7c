/*
 * Checks the committed icon font: the embedded array equals the file on disk, and the generator
 * run with the committed timestamp reproduces it byte for byte. Then it walks the sfnt directory,
 * each table's place, padding and checksum, and reads the head, hhea, maxp, OS/2, hmtx, loca,
 * glyf, post and name tables field by field. FieldReader keeps a cursor inside one table, so each
 * array of expected values is compared in stored order. The glyph headers, loca offsets and name
 * records are cross-checked against each other as well as against fixed numbers.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "icon_font.h"
#include "outline.h"
#include "support/sfnt.h"

namespace {

// CORVANE_SOURCE_DIR makes the test read the file from the source tree rather than the build tree.
const std::string kFontPath = CORVANE_SOURCE_DIR "/assets/fonts/corvane-icons.ttf";
const std::string kTimestampPath = CORVANE_SOURCE_DIR "/assets/fonts/corvane-icons.timestamp";
// The head table stores its dates as seconds since 1904, while the timestamp file holds seconds
// since 1970.
constexpr uint64_t kSecondsFrom1904To1970 = 2082844800;

FontBytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return FontBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int64_t CommittedTimestamp()
{
    std::ifstream in(kTimestampPath);
    // Stays -1 when the file cannot be opened, so the ASSERT_GE on it fails.
    int64_t t = -1;
    in >> t;
    return t;
}

int16_t ReadI16(const FontBytes& b, size_t at)
{
    // Two's complement reading: 0xFFFE becomes -2, as in A's stored xMin.
    return static_cast<int16_t>(ReadU16(b, at));
}

size_t TableAt(const FontBytes& b, const char* tag)
{
    const auto t = FindSfntTable(b, tag);
    // A missing table is a non-fatal failure; returning 0 lets the test go on and report every
    // mismatch that follows.
    EXPECT_TRUE(t) << tag;
    return t ? t->Offset : 0;
}

// Reads consecutive big-endian fields of one table.
struct FieldReader {
    const FontBytes& Bytes;
    size_t At;
    // Each read returns the field at At and moves At past it: from At = 10, U16 reads bytes 10 and
    // 11 and leaves At at 12.
    int U16() { return ReadU16(Bytes, (At += 2) - 2); }
    int I16() { return ReadI16(Bytes, (At += 2) - 2); }
    uint32_t U32() { return ReadU32(Bytes, (At += 4) - 4); }
};

TEST(IconFontFile, TheEmbeddedArrayHoldsTheCommittedFileAndRegeneratesFromItsTimestamp)
{
    const FontBytes committed = ReadFile(kFontPath);
    ASSERT_FALSE(committed.empty());
    EXPECT_EQ(gIconFontTtf, committed);
    EXPECT_EQ(gIconFontTtf.capacity(), committed.size());

    ASSERT_GE(CommittedTimestamp(), 0);
    iconfont::gSnapMargin = 0.5;
    const iconfont::Bytes regenerated = iconfont::BuildIconFont(CommittedTimestamp());
    // The outlines come from the maths library's sines and arcs, whose last
    // bits may differ on another machine; no coordinate lies near enough a
    // snapping boundary for that to round it another way.
    EXPECT_GT(iconfont::gSnapMargin, 1e-6);
    // Comparing both ranges with their ends also fails on output that is longer or shorter than
    // the file.
    EXPECT_TRUE(std::equal(regenerated.begin(), regenerated.end(), committed.begin(), committed.end()))
        << "the generator's output differs from assets/fonts/corvane-icons.ttf: regenerate it";
    const size_t head = TableAt(committed, "head");
    // head + 20 and head + 24 are the high and low words of the 64-bit creation date; a Unix time
    // of 0 would be stored as 2082844800.
    EXPECT_EQ(ReadU32(committed, head + 20), 0u);
    EXPECT_EQ(ReadU32(committed, head + 24), CommittedTimestamp() + kSecondsFrom1904To1970);
}

TEST(IconFontFile, DirectoryLayoutAndChecksums)
{
    const FontBytes& f = gIconFontTtf;
    // 172 is the 12-byte header plus ten 16-byte directory records, where hhea begins.
    ASSERT_GE(f.size(), 172u);
    EXPECT_EQ(ReadU32(f, 0), 0x00010000u);
    EXPECT_EQ(ReadU16(f, 4), 10);
    // 8 is the largest power of two not above 10 tables, so searchRange is 8 × 16, entrySelector
    // log2 8 and rangeShift 10 × 16 − 128.
    EXPECT_EQ(ReadU16(f, 6), 128);  // searchRange
    EXPECT_EQ(ReadU16(f, 8), 3);    // entrySelector
    EXPECT_EQ(ReadU16(f, 10), 32);  // rangeShift

    struct Placed {
        const char* Tag;
        // A zero in either field skips that check for the table.
        uint32_t Offset, Length;  // 0: follows from the outlines
    };
    // In file order; the tables before glyf have fixed sizes and places.
    const Placed order[] = {{"hhea", 172, 36}, {"head", 208, 54}, {"maxp", 264, 32}, {"OS/2", 296, 86},
                            {"hmtx", 384, 68}, {"cmap", 452, 330}, {"loca", 784, 36}, {"glyf", 820, 0},
                            {"name", 0, 0},    {"post", 0, 86}};
    const std::vector<SfntTable> tables = SfntTables(f);
    ASSERT_EQ(tables.size(), 10u);
    // The directory records must be sorted by tag.
    for (size_t i = 1; i < tables.size(); i++)
        EXPECT_LT(tables[i - 1].Tag, tables[i].Tag);

    // Starts at the end of the directory; each table must begin at the next multiple of 4 after
    // the end of the one before.
    uint32_t end = 172;
    for (const Placed& p : order) {
        SCOPED_TRACE(p.Tag);
        const auto t = FindSfntTable(f, p.Tag);
        ASSERT_TRUE(t);
        if (p.Offset != 0) {
            EXPECT_EQ(t->Offset, p.Offset);
        }
        if (p.Length != 0) {
            EXPECT_EQ(t->Length, p.Length);
        }
        EXPECT_EQ(t->Offset, (end + 3) / 4 * 4);  // next 4-byte boundary after the previous table
        // The padding must be zero: head ends at 208 + 54 = 262, so bytes 262 and 263 before maxp
        // at 264 must be 0.
        for (uint32_t at = end; at < t->Offset; at++)
            EXPECT_EQ(f[at], 0) << at;
        EXPECT_EQ(t->Checksum, ExpectedTableChecksum(f, *t));
        end = t->Offset + t->Length;
    }
    // The file ends with the last table padded to a multiple of 4.
    ASSERT_EQ(f.size(), (end + 3) / 4 * 4);
    for (size_t at = end; at < f.size(); at++)
        EXPECT_EQ(f[at], 0);
    // Short loca offsets are stored halved; entry 17, after glyph 16, gives the end of glyf.
    EXPECT_EQ(FindSfntTable(f, "glyf")->Length, 2u * ReadU16(f, TableAt(f, "loca") + 2 * 17));
    // The whole-file sum must come to the constant that the head's checkSumAdjustment is set to
    // reach.
    EXPECT_EQ(SfntChecksum(f, 0, f.size()), 0xB1B0AFBAu);
}

TEST(IconFontFile, HeaderTablesHoldTheirValues)
{
    const FontBytes& f = gIconFontTtf;
    FieldReader head{f, TableAt(f, "head")};
    EXPECT_EQ(head.U32(), 0x00010000u);
    EXPECT_EQ(head.U32(), 0x00010000u);
    head.U32();  // checkSumAdjustment, checked by the whole-file sum
    EXPECT_EQ(head.U32(), 0x5F0F3CF5u);
    EXPECT_EQ(head.U16(), 0x000B);
    EXPECT_EQ(head.U16(), 1024);
    const uint64_t created = uint64_t{head.U32()} << 32 | head.U32();
    const uint64_t modified = uint64_t{head.U32()} << 32 | head.U32();
    // Created and modified must be the same timestamp.
    EXPECT_EQ(created, modified);
    // The union of the glyphs' stored boxes.
    const int head_tail[] = {-2, -3, 1026, 1031, 0, 8, 2, 0, 0};
    // The box is -2, -3 from A and 1031 from G; indexToLocFormat 0 selects the short, halved loca
    // offsets read below.
    for (int v : head_tail)
        EXPECT_EQ(head.I16(), v);

    FieldReader hhea{f, TableAt(f, "hhea")};
    EXPECT_EQ(hhea.U32(), 0x00010000u);
    // ascender .. caretOffset, reserved, metricDataFormat, numberOfHMetrics
    const int hhea_fields[] = {1024, 0, 92, 1024, 0, -4, 1028, 1, 0, 0, 0, 0, 0, 0, 0, 17};
    // numberOfHMetrics 17 gives every glyph, .notdef included, its own pair: 17 × 4 = 68 bytes,
    // the hmtx length.
    for (int v : hhea_fields)
        EXPECT_EQ(hhea.I16(), v);

    FieldReader maxp{f, TableAt(f, "maxp")};
    EXPECT_EQ(maxp.U32(), 0x00010000u);
    EXPECT_EQ(maxp.U16(), 17);
    const int max_points = maxp.U16(), max_contours = maxp.U16();
    const int maxp_tail[] = {0, 0, 2, 0, 10, 10, 0, 255, 0, 0, 0};
    for (int v : maxp_tail)
        EXPECT_EQ(maxp.U16(), v);
    // The maxima are those of the glyphs actually stored.
    const size_t glyf = TableAt(f, "glyf"), loca = TableAt(f, "loca");
    int most_points = 0, most_contours = 0;
    for (int g = 1; g <= 16; g++) {
        // The loca entry is halved, so doubling it gives the glyph's offset inside glyf.
        const size_t at = glyf + 2 * size_t{ReadU16(f, loca + 2 * g)};
        const int contours = ReadI16(f, at);
        most_contours = std::max(most_contours, contours);
        // endPtsOfContours starts after the 10-byte glyph header; its last entry plus one is the
        // glyph's point count.
        most_points = std::max(most_points, ReadU16(f, at + 10 + 2 * (contours - 1)) + 1);
    }
    EXPECT_EQ(max_points, most_points);
    // 9 is G's contour count, the largest of the sixteen.
    EXPECT_EQ(max_contours, 9);
    EXPECT_EQ(max_contours, most_contours);

    FieldReader os2{f, TableAt(f, "OS/2")};
    // version .. sFamilyClass
    const int os2_head[] = {1, 1024, 400, 5, 0x0008, 649, 716, 0, 143, 649, 716, 0, 491, 50, 264, 0};
    for (int v : os2_head)
        EXPECT_EQ(os2.I16(), v);
    const unsigned char panose[] = {2, 0, 5, 3, 0, 0, 0, 0, 0, 0};
    // The PANOSE bytes are read one at a time, without a byte-order swap.
    for (unsigned char p : panose)
        EXPECT_EQ(f[os2.At++], p);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(os2.U32(), 0u);
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(std::isalpha(f[os2.At++]));  // vendor tag
    // fsSelection .. usWinDescent
    const int os2_tail[] = {0x0040, 0x41, 0x50, 1024, 0, 92, 1031, 3};
    // The first and last characters 0x41 and 0x50 match the cmap's A to P range; winAscent 1031
    // and winDescent 3 match head's yMax 1031 and −yMin.
    for (int v : os2_tail)
        EXPECT_EQ(os2.U16(), v);
    EXPECT_EQ(os2.U32(), 1u);
    EXPECT_EQ(os2.U32(), 0u);

    FieldReader hmtx{f, TableAt(f, "hmtx")};
    // An advance of 1024 in a 1024-unit em gives each letter an advance of exactly one em.
    for (int g = 0; g < 17; g++) {
        EXPECT_EQ(hmtx.U16(), 1024) << g;
        EXPECT_EQ(hmtx.I16(), 0) << g;
    }
}

TEST(IconFontFile, GlyphLocationsAndStoredBoxes)
{
    const FontBytes& f = gIconFontTtf;
    const size_t loca = TableAt(f, "loca"), glyf = TableAt(f, "glyf");
    // Both first entries are 0, so glyph 0 has zero length.
    EXPECT_EQ(ReadU16(f, loca), 0);
    EXPECT_EQ(ReadU16(f, loca + 2), 0);  // .notdef is empty

    struct Expected {
        char Letter;
        int Contours;
        int XMin, YMin, XMax, YMax;
    };
    const Expected glyphs[] = {
        {'A', 2, -2, -3, 1026, 1027}, {'B', 5, 0, 0, 1025, 1024}, {'C', 4, 0, 0, 1024, 911},
        {'D', 3, 0, 0, 897, 1027},    {'E', 4, 0, 0, 942, 1025},  {'F', 4, 0, 0, 996, 1024},
        {'G', 9, 0, 0, 1025, 1031},   {'H', 4, 0, 0, 1025, 1024}, {'I', 2, -1, 0, 1024, 939},
        {'J', 2, 0, 0, 1024, 1024},   {'K', 2, 0, 0, 1024, 1024}, {'L', 2, -2, 0, 1025, 1025},
        {'M', 1, 0, 0, 1024, 838},    {'N', 4, 0, 0, 976, 1024},  {'O', 2, 0, 0, 1025, 1025},
        {'P', 2, -2, 0, 1024, 1025},
    };
    for (int g = 1; g <= 16; g++) {
        const Expected& e = glyphs[g - 1];
        SCOPED_TRACE(e.Letter);
        const uint32_t start = 2u * ReadU16(f, loca + 2 * g), next = 2u * ReadU16(f, loca + 2 * g + 2);
        EXPECT_GT(next, start);
        // Halved offsets only guarantee even starts; each glyph must also start on a multiple of
        // 4.
        EXPECT_EQ(start % 4, 0u);
        FieldReader header{f, glyf + start};
        EXPECT_EQ(header.I16(), e.Contours);
        const int box[] = {e.XMin, e.YMin, e.XMax, e.YMax};
        for (int v : box)
            EXPECT_EQ(header.I16(), v);
        // Skips the two-byte end-point entries to reach the instruction length.
        header.At += 2 * e.Contours;
        EXPECT_EQ(header.U16(), 0);  // no instructions
        // With no instructions, the next byte is the first point's flags.
        EXPECT_EQ(f[header.At] & 0x40, 0) << "overlap flag";
    }
}

TEST(IconFontFile, PostAndNameTables)
{
    const FontBytes& f = gIconFontTtf;
    FieldReader post{f, TableAt(f, "post")};
    EXPECT_EQ(post.U32(), 0x00020000u);
    EXPECT_EQ(post.U32(), 0u);
    // The eight 4-byte fields before numGlyphs take 32 bytes; name indices follow.
    EXPECT_EQ(post.I16(), 10);
    EXPECT_EQ(post.I16(), 0);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(post.U32(), 0u);
    EXPECT_EQ(post.U16(), 17);
    EXPECT_EQ(post.U16(), 0);
    // Each glyph points past the 258 standard names to its own custom name, glyph 1 at 258.
    for (int g = 1; g <= 16; g++)
        EXPECT_EQ(post.U16(), 257 + g);
    // 32 + 2 + 17 × 2 = 68 bytes come first, so these 18 bytes fill the 86-byte table.
    for (int i = 0; i < 18; i++)
        EXPECT_EQ(f[post.At++], 0);  // empty names

    const size_t name = TableAt(f, "name");
    FieldReader header{f, name};
    EXPECT_EQ(header.U16(), 0);
    ASSERT_EQ(header.U16(), 18);
    // 222 is the 6-byte header plus 18 records of 12 bytes, where the strings begin.
    EXPECT_EQ(header.U16(), 222);
    const int ids[] = {0, 1, 2, 3, 4, 5, 6, 10, 11};
    std::string mac_texts[9];
    for (int r = 0; r < 18; r++) {
        SCOPED_TRACE(r);
        // The first nine records are Macintosh and the next nine Windows US English, with the same
        // nine name IDs in the same order.
        const bool windows = r >= 9;
        EXPECT_EQ(header.U16(), windows ? 3 : 1);
        EXPECT_EQ(header.U16(), windows ? 1 : 0);
        EXPECT_EQ(header.U16(), windows ? 0x0409 : 0);
        EXPECT_EQ(header.U16(), ids[r % 9]);
        const size_t length = header.U16(), at = name + 222 + header.U16();
        std::string text;
        // Windows strings take two bytes per character, and each code unit is cut to one char;
        // Macintosh strings take one byte each.
        for (size_t i = 0; i < length; i += windows ? 2 : 1)
            text += static_cast<char>(windows ? ReadU16(f, at + i) : f[at + i]);
        // Windows record r must equal Macintosh record r − 9; record 11 is compared with
        // mac_texts[2].
        if (windows)
            EXPECT_EQ(text, mac_texts[r % 9]);
        else
            mac_texts[r] = text;
    }
    // mac_texts is indexed by record position, not by name ID: index 5 is ID 5, but indices 7 and
    // 8 are IDs 10 and 11.
    EXPECT_EQ(mac_texts[2], "Regular");
    EXPECT_EQ(mac_texts[5], "Version 1.0");
    EXPECT_FALSE(mac_texts[1].empty());
    for (char c : mac_texts[1])
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(c))) << mac_texts[1];
    for (int id : {3, 4, 6})
        EXPECT_EQ(mac_texts[id], mac_texts[1]);
    for (int i : {0, 7, 8})
        EXPECT_FALSE(mac_texts[i].empty());
}

}  // namespace
