#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "font_cache.h"
#include "header_bar.h"
#include "kit_colors.h"
#include "kit_metrics.h"
#include "kit_style.h"
#include "kit_window.h"
#include "main_window.h"
#include "support/draw_inspect.h"
#include "support/kit_fixture.h"
#include "support/text_vertices.h"
#include "ui_state.h"

namespace {

class HeaderBarTest : public KitTest {
protected:
    // The header alone on a window shaped like the main window, at (60, 60).
    void HeaderFrame()
    {
        Ui.Frame([] {
            ImGui::SetNextWindowPos(ImVec2(60, 60));
            ImGui::SetNextWindowSize(ImVec2(KitScaled(920), KitScaled(580)));
            KitBegin("header", nullptr, gUiState->WindowFlags);
            ApplyStyleScale();
            HeaderBar();
            ImGui::End();
        });
    }
};

TEST_F(HeaderBarTest, BreadcrumbNamesForEveryPage)
{
    struct Case {
        int section, page;
        const char* group;
        const char* item;
    };
    const Case cases[] = {
        {0, 0, "", "Quick Optimize"}, {0, 1, "", "System Info"},
        {1, 0, "System", "Cleanup"},  {1, 1, "System", "Services"},
        {1, 2, "System", "Power"},    {1, 3, "Performance", "Network"},
        {1, 4, "Performance", "GPU"}, {1, 5, "Performance", "Memory"},
        {1, 6, "Gaming", "Game Mode"}, {1, 7, "Gaming", "Input"},
        {1, 8, "Gaming", "Xbox"},     {2, 0, "", "Telemetry"},
        {2, 1, "", "Tracking"},       {2, 2, "", "Apps"},
        {3, 0, "", "About"},
        // No row carries these ids; no section has these indexes.
        {1, 9, "", ""}, {3, 1, "", ""}, {4, 0, "", ""}, {-1, 0, "", ""},
    };
    UiState& ui = *gUiState;
    for (const Case& c : cases) {
        ui.DisplayedSection = c.section;
        if (c.section >= 0 && c.section < 4)
            ui.DisplayedPage[c.section] = c.page;
        EXPECT_EQ(GetCurrentGroupName(), c.group) << c.section << "/" << c.page;
        EXPECT_EQ(GetCurrentItemName(), c.item) << c.section << "/" << c.page;
    }
}

// A displayed index outside the section list draws the surface and the logo
// but no breadcrumb, and reads nothing outside the list.
TEST_F(HeaderBarTest, ADisplayedSectionOutsideTheListDrawsNoBreadcrumb)
{
    const ImU32 text = Packed((*gKitColorTable)[KitColor_Text]);
    HeaderFrame();
    HeaderFrame();
    EXPECT_TRUE(Drawn(DrawnBounds(text)));
    for (int index : {4, -1}) {
        gUiState->DisplayedSection = index;
        HeaderFrame();
        EXPECT_FALSE(Drawn(DrawnBounds(text))) << index;
        EXPECT_TRUE(Drawn(DrawnBounds(Packed((*gKitColorTable)[KitColor_WindowBg])))) << index;
    }
}

TEST_F(HeaderBarTest, LogoIsTheTextureOrTheAccentGlyphCentredInItsCell)
{
    HeaderFrame();
    HeaderFrame();
    // The accent is also the breadcrumb's glyphs: look inside the cell only.
    const ImU32 accent = Packed((*gKitColorTable)[KitColor_Accent]);
    ImRect glyph(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
    for (const ImDrawVert& v : WindowDrawList("header")->VtxBuffer)
        if ((v.col | IM_COL32_A_MASK) == (accent | IM_COL32_A_MASK) && v.pos.x < 120 && v.pos.y < 120)
            glyph.Add(v.pos);
    ASSERT_TRUE(Drawn(glyph));
    EXPECT_NEAR(glyph.GetCenter().x, 90, 1.5);
    EXPECT_NEAR(glyph.GetCenter().y, 90, 1.5);
    EXPECT_GT(glyph.GetWidth(), 15);

    const ImTextureID logo = reinterpret_cast<ImTextureID>(0x1234);
    gUiState->Kit.LogoTexture = logo;
    HeaderFrame();
    const ImDrawList* dl = WindowDrawList("header");
    ImRect image(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
    for (const ImDrawCmd& cmd : dl->CmdBuffer)
        if (cmd.TextureId == logo)
            for (unsigned i = cmd.IdxOffset; i < cmd.IdxOffset + cmd.ElemCount; i++)
                image.Add(dl->VtxBuffer[cmd.VtxOffset + dl->IdxBuffer[i]].pos);
    // 45 x 45 at (7.5, 7.5) in the cell; anti-aliasing widens a fill by half a pixel.
    EXPECT_NEAR(image.Min.x, 67.5f, 0.51f);
    EXPECT_NEAR(image.Min.y, 67.5f, 0.51f);
    EXPECT_NEAR(image.Max.x, 112.5f, 0.51f);
    EXPECT_NEAR(image.Max.y, 112.5f, 0.51f);
}

// A table colour with its alpha multiplied by a fade.
ImU32 Faded(int entry, float alpha)
{
    ImVec4 col = (*gKitColorTable)[entry];
    col.w *= alpha;
    return ImGui::ColorConvertFloat4ToU32(col);
}

// Whether every vertex of a colour (alpha aside) is either opaque or one of
// the anti-aliased fringe's transparent ones, and some are opaque.
bool OnlyOpaque(const ImDrawList* dl, ImU32 col)
{
    int opaque = 0;
    for (const ImDrawVert& v : dl->VtxBuffer) {
        if ((v.col & ~IM_COL32_A_MASK) != (col & ~IM_COL32_A_MASK))
            continue;
        const ImU32 alpha = v.col >> IM_COL32_A_SHIFT;
        if (alpha != 0 && alpha != 255)
            return false;
        opaque += alpha == 255;
    }
    return opaque > 0;
}

// Every part of the breadcrumb where the header's metrics put it (inset 15,
// level offset 25, gap 10, measured from the strip's corner at (260, 0) of
// the window, with w the width of the 10 px ring glyph and gw the group
// name's), at 100 % and 125 %, in the page and the group case; and the
// fades: the whole breadcrumb with the section, the page name also with the
// page, the group name not with the page; the surface, the lines and the
// logo with neither.
TEST_F(HeaderBarTest, BreadcrumbPartsSitAtTheirMetricsAndFadeWithTheirFades)
{
    struct Case {
        int percent, section, page;
    };
    const Case cases[] = {{100, 1, 3}, {100, 0, 0}, {125, 1, 3}, {125, 0, 0}};
    const float section_alpha = 0.5f;
    const float page_alpha = 0.25f;
    for (const Case& c : cases) {
        ResetProgramState();
        UiState& ui = *gUiState;
        ui.Kit.ScalePercent = c.percent;
        ui.DisplayedSection = c.section;
        ui.DisplayedPage[c.section] = c.page;
        HeaderFrame();
        HeaderFrame();
        ui.Kit.SectionAlpha = section_alpha;
        ui.Kit.PageAlpha = page_alpha;
        HeaderFrame();
        const ImDrawList* dl = WindowDrawList("header");
        const std::string at =
            std::to_string(c.percent) + "% " + std::to_string(c.section) + "/" + std::to_string(c.page);

        const float s = c.percent / 100.0f;
        auto r = [s](float v) { return std::round(v * s); };
        ImFont* icon = GetCachedFont(*gFontCache, gIconFontTtf, 10);
        ImFont* text = GetCachedFont(*gFontCache, gTextFontTtf, 14);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(text, nullptr);
        const ImRect strip(60 + r(260), 60, 60 + r(920), 60 + r(60));
        const float x = strip.Min.x;
        const float y = strip.Min.y;
        const float w = WholeTextWidth(icon, "K");
        const std::string group = GetCurrentGroupName();
        const std::string page = GetCurrentItemName();
        const float gw = WholeTextWidth(text, group.c_str());
        const ImVec2 glyph_max(strip.Max.x, strip.Max.y - r(15));
        const ImVec2 text_max(strip.Max.x, strip.Max.y - r(13));
        const ImU32 accent = Faded(KitColor_Accent, section_alpha);
        const ImU32 section_text = Faded(KitColor_Text, section_alpha);
        const ImU32 page_text = Faded(KitColor_Text, section_alpha * page_alpha);

        struct Piece {
            const char* what;
            ImFont* font;
            ImVec2 min, max;
            ImU32 col;
            std::string text;
            ImVec2 align;
        };
        std::vector<Piece> pieces = {
            {"section icon", icon, ImVec2(x + r(15), y + r(15)), strip.Max, accent, "K", ImVec2(0, 0)},
            {"section name", text, ImVec2(x + w + r(25), y + r(13)), strip.Max, section_text,
             ui.Sections.Items[c.section].Name, ImVec2(0, 0)},
        };
        if (group.empty()) {
            pieces.push_back({"level-one glyph", icon, ImVec2(x + r(40), y), glyph_max, accent, "L", ImVec2(0, 1)});
            pieces.push_back({"page name", text, ImVec2(x + r(50) + w, y), text_max, page_text, page, ImVec2(0, 1)});
        } else {
            pieces.push_back({"level-one glyph", icon, ImVec2(x + r(40), y), glyph_max, accent, "K", ImVec2(0, 1)});
            pieces.push_back(
                {"group name", text, ImVec2(x + r(50) + w, y), text_max, section_text, group, ImVec2(0, 1)});
            pieces.push_back(
                {"level-two glyph", icon, ImVec2(x + r(60) + w + gw, y), glyph_max, accent, "L", ImVec2(0, 1)});
            pieces.push_back(
                {"page name", text, ImVec2(x + r(70) + 2 * w + gw, y), text_max, page_text, page, ImVec2(0, 1)});
        }
        for (const Piece& piece : pieces) {
            const std::vector<ImDrawVert> expected =
                ClippedTextVertices(piece.font, piece.min, piece.max, piece.col, piece.text.c_str(), piece.align);
            ASSERT_FALSE(expected.empty()) << at << " " << piece.what;
            const std::vector<TextPlace> places = FindText(dl, expected);
            EXPECT_TRUE(HasPlace(places, piece.col)) << at << " " << piece.what << " \"" << piece.text << "\" "
                                                    << DescribePlaces(places);
        }

        // The connector: an outline whose clip keeps the left and bottom
        // edges, a stroke r(s) wide on pixel centres, faded with the section.
        const ImVec4 clip(x + r(15) + w / 2 - 1, y + r(21) + w, x + r(24) + w / 2, strip.Max.y - r(15) + 1);
        bool clipped = false;
        for (const ImDrawCmd& cmd : dl->CmdBuffer)
            clipped |= cmd.ClipRect.x == clip.x && cmd.ClipRect.y == clip.y && cmd.ClipRect.z == clip.z &&
                       cmd.ClipRect.w == clip.w && cmd.ElemCount > 0;
        EXPECT_TRUE(clipped) << at << " no draw command clipped to the connector's rectangle";
        const ImU32 outline = Faded(KitColor_Outline, section_alpha);
        ImRect line(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
        for (const ImDrawVert& v : dl->VtxBuffer)
            if ((v.col & ~IM_COL32_A_MASK) == (outline & ~IM_COL32_A_MASK) && (v.col & IM_COL32_A_MASK) != 0) {
                EXPECT_EQ(v.col, outline) << at;
                line.Add(v.pos);
            }
        // The outline's path runs half a pixel inside its rectangle; the
        // library's textured line band reaches half the width plus a pixel
        // of fringe on each side of it.
        const float band = r(1) / 2 + 1;
        const float tolerance = 0.01f;
        EXPECT_NEAR(line.Min.x, x + r(15) + w / 2 + 0.5f - band, tolerance) << at;
        EXPECT_NEAR(line.Min.y, y + r(20) + w + 0.5f - band, tolerance) << at;
        EXPECT_NEAR(line.Max.x, x + r(25) + w / 2 - 0.5f + band, tolerance) << at;
        EXPECT_NEAR(line.Max.y, strip.Max.y - r(20) - 0.5f + band, tolerance) << at;

        // Neither fade reaches the surface, the lines or the logo.
        for (int entry : {KitColor_WindowBg, KitColor_PopupBg, KitColor_Border})
            EXPECT_TRUE(OnlyOpaque(dl, Packed((*gKitColorTable)[entry]))) << at << " colour " << entry;
        int logo = 0;
        for (const ImDrawVert& v : dl->VtxBuffer)
            if (v.pos.x < 60 + r(60) && v.pos.y < 60 + r(60) &&
                (v.col & ~IM_COL32_A_MASK) == (accent & ~IM_COL32_A_MASK)) {
                EXPECT_EQ(v.col >> IM_COL32_A_SHIFT, 255u) << at;
                logo++;
            }
        EXPECT_GT(logo, 0) << at;
    }
}

}  // namespace
