/*
 * Checks each embedded font array against its expected byte count. The array must hold exactly the
 * file with no spare capacity, and start with the sfnt version word and 16 tables. Its tags must
 * be sorted, with every table within the file and its stored checksum matching. The head table's
 * adjustment field must be the expected one, and the head table's fixed value and the whole-file
 * sum must match their constants.
 */
#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "support/sfnt.h"

namespace {

struct FontCase {
    const char* Name;
    const FontBytes* Bytes;
    size_t Size;
    uint32_t CheckSumAdjustment;
};

// Names each parameter by its font in gtest output.
void PrintTo(const FontCase& font, std::ostream* os)
{
    *os << font.Name;
}

class EmbeddedFontTest : public testing::TestWithParam<FontCase> {};

TEST_P(EmbeddedFontTest, HoldsTheWholeFileWithIntactSums)
{
    const FontCase& font = GetParam();
    const FontBytes& bytes = *font.Bytes;
    ASSERT_EQ(bytes.size(), font.Size);
    // No spare capacity: the array is sized to the file exactly.
    EXPECT_EQ(bytes.capacity(), font.Size);
    EXPECT_EQ(ReadU32(bytes, 0), 0x00010000u);
    EXPECT_EQ(ReadU16(bytes, 4), 16);

    const std::vector<SfntTable> tables = SfntTables(bytes);
    for (size_t i = 0; i < tables.size(); i++) {
        SCOPED_TRACE(tables[i].Tag);
        if (i > 0) {
            EXPECT_LT(tables[i - 1].Tag, tables[i].Tag);
        }
        EXPECT_LE(tables[i].Offset + tables[i].Length, bytes.size());
        EXPECT_EQ(tables[i].Checksum, ExpectedTableChecksum(bytes, tables[i]));
    }
    const auto head = FindSfntTable(bytes, "head");
    ASSERT_TRUE(head);
    EXPECT_EQ(ReadU32(bytes, head->Offset + 8), font.CheckSumAdjustment);
    EXPECT_EQ(ReadU32(bytes, head->Offset + 12), 0x5F0F3CF5u);
    // The sum runs over the whole file, adjustment field included.
    EXPECT_EQ(SfntChecksum(bytes, 0, bytes.size()), 0xB1B0AFBAu);
}

INSTANTIATE_TEST_SUITE_P(TextAndBold, EmbeddedFontTest,
                         testing::Values(FontCase{"OnestMedium", &gTextFontTtf, 64444, 0x00A6BCD0u},
                                         FontCase{"OnestBold", &gBoldFontTtf, 64416, 0x4F4ED384u}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
