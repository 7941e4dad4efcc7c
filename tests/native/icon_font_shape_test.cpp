/*
 * Checks the icon glyphs' geometry, both from their outlines through the support helpers and from
 * stb_truetype's rasteriser. Each of the sixteen letters is run through the parameterised tests:
 * its covered area must be centred on the 1024-unit em, lie inside the box stored in the glyph
 * header and match its described box. Its non-zero and even-odd fills must give the same spans, so
 * no contour overlaps or doubles another. Two fixed tests then check K's ring radii along 72
 * directions and that M drawn at 5 pixels still shows its chevron.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "imstb_truetype.h"
#include "support/glyph_outline.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Icon {
    char Letter;
    CoveredBox Outline;  // as described, in font units
    // These boxes are the glyph header boxes that the file test checks.
    CoveredBox Stored;
};

const Icon kIcons[] = {
    {'A', {2, 0, 1023, 1024}, {-2, -3, 1026, 1027}},  {'B', {1, 0, 1025, 1024}, {0, 0, 1025, 1024}},
    {'C', {0, 114, 1024, 911}, {0, 0, 1024, 911}},    {'D', {128, 0, 896, 1024}, {0, 0, 897, 1027}},
    {'E', {83, 1, 941, 1024}, {0, 0, 942, 1025}},     {'F', {32, 0, 992, 1024}, {0, 0, 996, 1024}},
    {'G', {1, 0, 1024, 1023}, {0, 0, 1025, 1031}},    {'H', {1, 0, 1024, 1024}, {0, 0, 1025, 1024}},
    {'I', {0, 86, 1024, 939}, {-1, 0, 1024, 939}},    {'J', {0, 0, 1024, 1024}, {0, 0, 1024, 1024}},
    {'K', {0, 0, 1024, 1024}, {0, 0, 1024, 1024}},    {'L', {0, 1, 1024, 1024}, {-2, 0, 1025, 1025}},
    {'M', {0, 187, 1024, 838}, {0, 0, 1024, 838}},    {'N', {51, 0, 973, 1024}, {0, 0, 976, 1024}},
    {'O', {1, 1, 1025, 1024}, {0, 0, 1025, 1025}},    {'P', {0, 1, 1024, 1024}, {-2, 0, 1024, 1025}},
};

// Lets the test framework print a parameter as its letter.
void PrintTo(const Icon& icon, std::ostream* os)
{
    *os << icon.Letter;
}

class IconShapeTest : public testing::TestWithParam<Icon> {};

TEST_P(IconShapeTest, CentredOnTheEmAndInsideItsStoredBox)
{
    const Icon& icon = GetParam();
    const CoveredBox box = CoveredExtent(GlyphEdges(gIconFontTtf, icon.Letter), 0.25);
    // 512 is half of the 1024-unit em: C's described box gives (0 + 1024) / 2 = 512 and (114 +
    // 911) / 2 = 512.5.
    EXPECT_NEAR((box.XMin + box.XMax) / 2, 512, 1.0);
    EXPECT_NEAR((box.YMin + box.YMax) / 2, 512, 1.0);
    // The atlas rasterises into the stored box: nothing may stick out of it.
    EXPECT_GE(box.XMin, icon.Stored.XMin);
    EXPECT_GE(box.YMin, icon.Stored.YMin);
    EXPECT_LE(box.XMax, icon.Stored.XMax);
    EXPECT_LE(box.YMax, icon.Stored.YMax);
    // The described proportions, to within a unit of rounding.
    EXPECT_NEAR(box.XMin, icon.Outline.XMin, 1.01);
    EXPECT_NEAR(box.YMin, icon.Outline.YMin, 1.01);
    EXPECT_NEAR(box.XMax, icon.Outline.XMax, 1.01);
    EXPECT_NEAR(box.YMax, icon.Outline.YMax, 1.01);
}

TEST_P(IconShapeTest, NonZeroAndEvenOddFillingCoverTheSame)
{
    const std::vector<GlyphEdge> edges = GlyphEdges(gIconFontTtf, GetParam().Letter);
    double covered = 0;
    // Half-unit rows from -8 to past 1040 cover the stored boxes (-3 to 1031) with margin; the
    // offset of 0.0137 keeps every row off the integer coordinates that glyph points lie on.
    for (double y = -8 + 0.0137; y < 1040; y += 0.5) {
        const auto non_zero = CoveredSpans(edges, y, FillRule::NonZero);
        const auto even_odd = CoveredSpans(edges, y, FillRule::EvenOdd);
        // The two fill rules must give the same number of spans with the same ends.
        ASSERT_EQ(non_zero.size(), even_odd.size()) << "row " << y;
        for (size_t i = 0; i < non_zero.size(); i++) {
            EXPECT_NEAR(non_zero[i].first, even_odd[i].first, 1e-9) << "row " << y;
            EXPECT_NEAR(non_zero[i].second, even_odd[i].second, 1e-9) << "row " << y;
            covered += non_zero[i].second - non_zero[i].first;
        }
    }
    // Guards against an empty glyph passing the comparison by having no spans at all.
    EXPECT_GT(covered, 0);
    // A hole wound like its surround, or two overlapping contours, make some
    // point's winding reach 2 or -2; sample the em for it.
    for (int y = 0; y < 1024; y += 8)
        for (int x = 0; x < 1024; x += 8)
            ASSERT_LE(std::abs(WindingAt(edges, x + 0.31, y + 0.47)), 1) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(AToP, IconShapeTest, testing::ValuesIn(kIcons),
                         [](const auto& info) { return std::string(1, info.param.Letter); });

TEST(IconShapes, KIsARingOfOuterRadius512AndInner398)
{
    const std::vector<GlyphEdge> k = GlyphEdges(gIconFontTtf, 'K');
    // The ring's middle and the em's four corners, 4 units in, must be empty.
    EXPECT_FALSE(Covers(k, 512, 512));
    for (double x : {4.0, 1020.0})
        for (double y : {4.0, 1020.0})
            EXPECT_FALSE(Covers(k, x, y)) << x << "," << y;
    // 72 steps of 5 degrees go once round: 395 lies inside the inner radius of 398, 401 to 509 lie
    // in the band, and 515 lies outside 512, each 3 units from an edge.
    for (int step = 0; step < 72; step++) {
        const double a = step * 5 * kPi / 180;
        auto at = [&](double r) { return std::make_pair(512 + r * std::cos(a), 512 + r * std::sin(a)); };
        SCOPED_TRACE(step * 5);
        const auto [x0, y0] = at(395);
        EXPECT_FALSE(Covers(k, x0, y0));
        for (double r : {401.0, 455.0, 509.0}) {
            const auto [x, y] = at(r);
            EXPECT_TRUE(Covers(k, x, y)) << r;
        }
        const auto [x1, y1] = at(515);
        EXPECT_FALSE(Covers(k, x1, y1));
    }
}

TEST(IconShapes, MAtFivePixelsStillCoversAChevron)
{
    stbtt_fontinfo font;
    ASSERT_TRUE(stbtt_InitFont(&font, gIconFontTtf.data(), 0));
    const int glyph = stbtt_FindGlyphIndex(&font, 'M');
    // hhea's ascender 1024 and descender 0 make the scale 5 / 1024, so one pixel is 204.8 units.
    const float scale = stbtt_ScaleForPixelHeight(&font, 5.0f);
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    // The box starts on the em's left edge and 5 pixels above the baseline:
    // bitmap pixels are em pixels.
    ASSERT_EQ(x0, 0);
    // The em's top at 1024 × 5 / 1024 = 5 pixels above the baseline gives y0 = −5.
    ASSERT_EQ(y0, -5);
    ASSERT_EQ(x1, 5);
    ASSERT_EQ(y1, 0);
    unsigned char px[5][5] = {};
    stbtt_MakeGlyphBitmap(&font, &px[0][0], 5, 5, 5, scale, scale, glyph);
    std::string picture;
    for (auto& row : px) {
        for (unsigned char c : row)
            picture += c >= 128 ? '#' : c >= 32 ? '+' : '.';
        picture += '\n';
    }
    SCOPED_TRACE("\n" + picture);
    auto ink = [&](int row, int col) { return px[row][col] >= 96; };
    // Both arms: the outer columns high up, the next ones in lower down, the
    // point in the middle column below them; no ink inside the V or under its arms.
    EXPECT_TRUE(ink(1, 0) && ink(1, 4));
    EXPECT_TRUE(ink(2, 1) && ink(2, 3));
    EXPECT_TRUE(ink(3, 2));
    EXPECT_FALSE(ink(1, 2) || ink(0, 2));
    EXPECT_FALSE(ink(3, 0) || ink(3, 4) || ink(4, 0) || ink(4, 4));
    for (int row = 0; row < 5; row++)
        EXPECT_NEAR(px[row][0], px[row][4], 8) << "mirror-symmetric, row " << row;
}

}  // namespace
