#include <gtest/gtest.h>

#include "header_bar.h"
#include "kit_colors.h"
#include "kit_style.h"
#include "kit_window.h"
#include "main_window.h"
#include "support/draw_inspect.h"
#include "support/kit_fixture.h"
#include "ui_state.h"

namespace {

class HeaderBarTest : public KitTest {
protected:
    // The header alone on a window shaped like the main window, at (60, 60).
    void HeaderFrame()
    {
        Ui.Frame([] {
            ImGui::SetNextWindowPos(ImVec2(60, 60));
            ImGui::SetNextWindowSize(ImVec2(920, 580));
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
    for (const ImDrawVert& v : ImGui::FindWindowByName("header")->DrawList->VtxBuffer)
        if ((v.col | IM_COL32_A_MASK) == (accent | IM_COL32_A_MASK) && v.pos.x < 120 && v.pos.y < 120)
            glyph.Add(v.pos);
    ASSERT_TRUE(Drawn(glyph));
    EXPECT_NEAR(glyph.GetCenter().x, 90, 1.5);
    EXPECT_NEAR(glyph.GetCenter().y, 90, 1.5);
    EXPECT_GT(glyph.GetWidth(), 15);

    const ImTextureID logo = reinterpret_cast<ImTextureID>(0x1234);
    gUiState->Kit.LogoTexture = logo;
    HeaderFrame();
    const ImDrawList* dl = ImGui::FindWindowByName("header")->DrawList;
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

}  // namespace
