#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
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
#include "support/draw_inspect.h"
#include "support/headless_ui.h"
#include "support/program_state.h"
#include "support/text_vertices.h"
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
    ASSERT_FALSE(gFontCache->Records.empty());
    ASSERT_NE(gFontCache->Records[0].Font, nullptr);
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

namespace {

// The sections column as the frame drew it: the tabs column's child window.
const ImGuiWindow* SectionsColumn()
{
    for (const ImGuiWindow* window : GImGui->Windows)
        if (std::strstr(window->Name, "Corvane Optimizer/sections_") == window->Name)
            return window;
    return nullptr;
}

// Where the sections column puts things, on screen, with the window at its
// default place (60, 60): the column starts below the 60-high header and is
// 60 wide, padded and spaced by 10 (all scaled), so its tabs are squares of
// the content width; tab 2 and tab 3 are followed by a separator, a dummy
// r(s) high one spacing below the tab.
struct SectionsColumnCase {
    int Percent;
    ImRect Tabs[4];
    ImRect Separators[2];
    float Rounding;  // the highlight's
};
const SectionsColumnCase kSectionsColumn[] = {
    {100,
     {{70, 130, 110, 170}, {70, 180, 110, 220}, {70, 230, 110, 270}, {70, 291, 110, 331}},
     // Half the content width (40) centred on the column's centre (90).
     {{80, 280, 100, 281}, {80, 341, 100, 342}},
     6},
    {125,
     // Column 75 wide from y 135, padding and spacing 13: tabs 49 square.
     {{73, 148, 122, 197}, {73, 210, 122, 259}, {73, 272, 122, 321}, {73, 348, 122, 397}},
     // Half of 49 centred on 97.5.
     {{85.25f, 334, 109.75f, 335}, {85.25f, 410, 109.75f, 411}},
     8},
};

class SectionsColumnTest : public MainWindowTest {
protected:
    // The interface at this scale, settled (the highlight has glided onto
    // the selected tab), with the mouse away from it.
    const ImGuiWindow* Settled(int percent)
    {
        ResetProgramState();
        gKitState->ScalePercent = percent;
        Ui.MoveMouse(ImVec2(1270, 790));
        Ui.Frames(90, RenderMainWindow);
        const ImGuiWindow* column = SectionsColumn();
        EXPECT_NE(column, nullptr);
        return column;
    }
};

// The highlight square behind the selected tab: inset from the column's
// sides by its padding (the tab's own square), TabHighlight coloured,
// rounded on every corner.
TEST_F(SectionsColumnTest, TheHighlightIsTheSelectedTabsSquareInItsColour)
{
    for (const SectionsColumnCase& c : kSectionsColumn) {
        const ImGuiWindow* column = Settled(c.Percent);
        ASSERT_NE(column, nullptr);
        const ImU32 colour = Packed((*gKitColorTable)[KitColor_TabHighlight]);
        ImRect box(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
        for (const ImDrawVert& v : column->DrawList->VtxBuffer)
            if ((v.col & ~IM_COL32_A_MASK) == (colour & ~IM_COL32_A_MASK) && (v.col & IM_COL32_A_MASK) != 0) {
                EXPECT_EQ(v.col, colour) << c.Percent;
                box.Add(v.pos);
            }
        // Anti-aliasing puts a fill's opaque vertices half a pixel inside.
        const ImRect& tab = c.Tabs[0];
        const float tolerance = 0.01f;
        EXPECT_NEAR(box.Min.x, tab.Min.x + 0.5f, tolerance) << c.Percent;
        EXPECT_NEAR(box.Min.y, tab.Min.y + 0.5f, tolerance) << c.Percent;
        EXPECT_NEAR(box.Max.x, tab.Max.x - 0.5f, tolerance) << c.Percent;
        EXPECT_NEAR(box.Max.y, tab.Max.y - 0.5f, tolerance) << c.Percent;
        // Rounded corners: the opaque vertex nearest to each corner of the
        // square lies on the arc's middle, r(sqrt 2 - 1) from the corner, and
        // half a pixel further in.
        const ImVec2 corners[] = {tab.Min, ImVec2(tab.Max.x, tab.Min.y), tab.Max, ImVec2(tab.Min.x, tab.Max.y)};
        for (const ImVec2& corner : corners) {
            float nearest = FLT_MAX;
            for (const ImDrawVert& v : column->DrawList->VtxBuffer)
                if (v.col == colour)
                    nearest = ImMin(nearest, std::sqrt(ImLengthSqr(v.pos - corner)));
            EXPECT_NEAR(nearest, c.Rounding * (std::sqrt(2.0f) - 1) + 0.5f, 0.1f) << c.Percent;
        }
    }
}

// A separator line, Border coloured, r(s) high and half the content width
// long, one spacing below each tab whose section has one (tabs 2 and 3) and
// nowhere else.
TEST_F(SectionsColumnTest, SeparatorsFollowTheTabsOfSectionsThatHaveOne)
{
    for (const SectionsColumnCase& c : kSectionsColumn) {
        const ImGuiWindow* column = Settled(c.Percent);
        ASSERT_NE(column, nullptr);
        const ImU32 border = Packed((*gKitColorTable)[KitColor_Border]);
        std::vector<ImRect> lines;
        const ImVector<ImDrawVert>& vertices = column->DrawList->VtxBuffer;
        for (int i = 0; i < vertices.Size; i++)
            if ((vertices[i].col & ~IM_COL32_A_MASK) == (border & ~IM_COL32_A_MASK)) {
                // A plain rectangle: four vertices, exact, opaque.
                ASSERT_LE(i + 4, vertices.Size);
                ImRect line(vertices[i].pos, vertices[i].pos);
                for (int k = i; k < i + 4; k++) {
                    EXPECT_EQ(vertices[k].col, border) << c.Percent;
                    line.Add(vertices[k].pos);
                }
                lines.push_back(line);
                i += 3;
            }
        ASSERT_EQ(lines.size(), 2u) << c.Percent;
        for (int k = 0; k < 2; k++) {
            EXPECT_EQ(lines[k].Min, c.Separators[k].Min) << c.Percent << " separator " << k;
            EXPECT_EQ(lines[k].Max, c.Separators[k].Max) << c.Percent << " separator " << k;
        }
    }
}

// Each tab shows its section's letter in the 12 px icon font, centred in
// its square: accent on the selected tab, dimmed text on the others.
TEST_F(SectionsColumnTest, TabLabelsAreTheIconLettersCentredInTheSelectedOrDimColour)
{
    for (const SectionsColumnCase& c : kSectionsColumn)
        for (int selected : {0, 2}) {
            ResetProgramState();
            gKitState->ScalePercent = c.Percent;
            gUiState->Sections.Selected = selected;
            gUiState->DisplayedSection = selected;
            Ui.MoveMouse(ImVec2(1270, 790));
            Ui.Frames(90, RenderMainWindow);
            const ImGuiWindow* column = SectionsColumn();
            ASSERT_NE(column, nullptr);
            ImFont* icon = GetCachedFont(*gFontCache, gIconFontTtf, 12);
            ASSERT_NE(icon, nullptr);
            for (int i = 0; i < 4; i++) {
                const std::string& letter = gUiState->Sections.Items[i].Icon;
                const ImU32 colour = Packed((*gKitColorTable)[i == selected ? KitColor_Accent : KitColor_TextDim]);
                const std::vector<ImDrawVert> expected = ClippedTextVertices(
                    icon, c.Tabs[i].Min, c.Tabs[i].Max, colour, letter.c_str(), ImVec2(0.5f, 0.5f));
                ASSERT_FALSE(expected.empty());
                const std::vector<TextPlace> places = FindText(column->DrawList, expected);
                EXPECT_TRUE(HasPlace(places, colour)) << c.Percent << "% selected " << selected << ", tab " << i
                                                      << " \"" << letter << "\" " << DescribePlaces(places);
            }
        }
}

}  // namespace
