#include <cfloat>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "element_registry.h"
#include "embedded_fonts.h"
#include "font_cache.h"
#include "kit_colors.h"
#include "main_window.h"
#include "page_table.h"
#include "search_state.h"
#include "settings_catalogue.h"
#include "support/headless_ui.h"
#include "support/program_state.h"
#include "ui_state.h"

namespace {

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    HeadlessUi Ui;
};

// The bounding box of the main window's vertices drawn in a kit colour, and
// how many there are.
struct ColourArea {
    ImRect Box{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    int Vertices = 0;
};

ColourArea AreaOf(const ImGuiWindow* window, int kit_colour)
{
    const ImU32 colour = ImGui::ColorConvertFloat4ToU32((*gKitColorTable)[kit_colour]);
    ColourArea area;
    for (const ImDrawVert& v : window->DrawList->VtxBuffer)
        if (v.col == colour) {
            area.Box.Add(v.pos);
            area.Vertices++;
        }
    return area;
}

TEST_F(MainWindowTest, BeginsTheNamedWindowAtTheDefaultPlaceWithItsSurfaceAndTheTextFontFirst)
{
    Ui.Frames(2, RenderMainWindow);
    const ImGuiWindow* window = ImGui::FindWindowByName("Corvane Optimizer");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Flags, gUiState->WindowFlags);
    EXPECT_EQ(window->Pos, ImVec2(60, 60));
    EXPECT_EQ(window->Size, ImVec2(920, 580));

    // The page area, below the header and right of both sidebar columns.
    // Anti-aliasing insets a filled shape's opaque vertices by half a pixel.
    const ImRect page_area = AreaOf(window, KitColor_WindowBg).Box;
    const float half_pixel = 0.501f;
    EXPECT_NEAR(page_area.Min.x, 320, half_pixel);
    EXPECT_NEAR(page_area.Min.y, 120, half_pixel);
    EXPECT_NEAR(page_area.Max.x, 980, half_pixel);
    EXPECT_NEAR(page_area.Max.y, 640, half_pixel);
    EXPECT_GT(AreaOf(window, KitColor_Text).Vertices, 0) << "no breadcrumb text was drawn";

    // The first font asked for is the library's default: the text font at 14 px.
    ASSERT_GE(gFontCache->Records.size(), 2u);
    EXPECT_EQ(gFontCache->Records[0].TtfData, gTextFontTtf);
    EXPECT_EQ(gFontCache->Records[0].SizePx, 14.0f);
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts[0], gFontCache->Records[0].Font);
}

TEST_F(MainWindowTest, FirstFrameRegistersTheSettingsCatalogueOnce)
{
    Ui.Frame(RenderMainWindow);
    EXPECT_TRUE(gElementsRegistered);
    EXPECT_EQ(gElementRegistry->Order.size(), 85u);
    std::get<BoolElement>(gElementRegistry->Elements.at("Clear Prefetch")).Value = true;
    Ui.Frame(RenderMainWindow);
    EXPECT_EQ(gElementRegistry->Order.size(), 85u);
    EXPECT_TRUE(std::get<BoolElement>(gElementRegistry->Elements.at("Clear Prefetch")).Value);
}

TEST_F(MainWindowTest, SizeAndStyleFollowTheScale)
{
    gKitState->ScalePercent = 150;
    Ui.Frames(2, RenderMainWindow);
    const ImGuiWindow* window = ImGui::FindWindowByName("Corvane Optimizer");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Size, ImVec2(1380, 870));
    EXPECT_EQ(gKitState->Style.WindowRounding, 15);  // applied in the frame
    EXPECT_EQ(gFontCache->Records[0].Font->FontSize, 21.0f);  // the text font at 14 px
}

}  // namespace

namespace {

// The atlas is rebuilt only when a new (font, size) is asked for: every font
// the interface uses is asked for in the first frame, so over a run that
// visits every page and opens the search it is rebuilt at start only.
TEST_F(MainWindowTest, FontAtlasRebuildsOnlyAtStart)
{
    std::vector<int> rebuilds;
    int frame = 0;
    auto run = [&](int count) {
        for (int i = 0; i < count; i++, frame++) {
            if (gKitState->FontsDirty)
                rebuilds.push_back(frame);
            Ui.Frame(RenderMainWindow);
        }
    };
    run(10);
    UiState& ui = *gUiState;
    for (const Page& page : PageTable()) {
        ui.Sections.Selected = page.Section;
        ui.SelectedPage[page.Section] = page.PageId;
        run(16);
    }
    gSearchState->Open = true;
    std::strcpy(gSearchState->Input, "e");
    run(300 - frame);
    EXPECT_EQ(rebuilds, (std::vector<int>{0, 1}));
    EXPECT_EQ(frame, 300);
}

}  // namespace
