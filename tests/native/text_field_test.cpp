#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "field_anim.h"
#include "font_cache.h"
#include "kit_colors.h"
#include "kit_state.h"
#include "search_state.h"
#include "support/draw_inspect.h"
#include "support/drawn_shapes.h"
#include "support/kit_fixture.h"
#include "support/text_script.h"
#include "support/text_vertices.h"
#include "text_field.h"
#include "text_input.h"
#include "widget_anim_map.h"

namespace {

// One field 200 wide at (100, 100) in a plain window.
class TextFieldTest : public KitTest {
protected:
    std::string Label = "Search";
    char Buf[128] = "";
    bool Dimming = false;  // a window over the whole page, as the search overlay's
    KitItem Item{};
    FieldAnim* Anim = nullptr;  // records never move

    void SetUp() override
    {
        KitTest::SetUp();
        Ui.MoveMouse(ImVec2(5, 5));
        Frames(3);  // the atlas holds the field's fonts
    }
    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("page", ImVec2(100, 100), ImVec2(400, 200));
            Item = TextField(Label, Buf, sizeof Buf, 200);
            Anim = &FindFieldAnim(Item.Id);
            ImGui::End();
            if (Dimming) {
                BeginTestWindow("dimming", ImVec2(0, 0), ImVec2(800, 600));
                ImGui::End();
            }
        });
    }
    void Play(const std::vector<TextStep>& steps)
    {
        PlayScript(Ui, steps, [this] { Frame(); });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    void Click(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frame();
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frames(20);
    }
    FieldAnim& Record() { return *Anim; }
    ImVec2 InText() const { return Item.Bb.Min + ImVec2(20, 15); }
    ImVec2 OnGlyph() const { return Item.Bb.Max - ImVec2(10, 15); }
    static ImU32 Dim() { return Packed((*gKitColorTable)[KitColor_TextDim]); }
    // The placeholder's glyph vertices: their leftmost x and their alpha.
    static float PlaceholderLeft(const std::vector<ImDrawVert>& v)
    {
        float x = FLT_MAX;
        for (const ImDrawVert& p : v)
            x = ImMin(x, p.pos.x);
        return x;
    }
};

TEST_F(TextFieldTest, IsThirtyHighWithItsRecordUnderTheIdAndSuffix)
{
    ExpectNear(Item.Bb, ImRect(100, 100, 300, 130));
    ImGuiID expected = 0;
    Ui.Frame([&] {
        BeginTestWindow("page", ImVec2(100, 100), ImVec2(400, 200));
        expected = ImGui::GetID((std::to_string(Item.Id) + "adj_field").c_str());
        ImGui::End();
    });
    EXPECT_NE(gWidgetAnimMap->Records.find(expected), gWidgetAnimMap->Records.end());
}

// Where the field draws, at 100 % and 125 %: its frame filled and outlined
// over the whole item with corners of radius round(4 x scale); the search
// glyph centred in the cell at the right end, round(24 x scale) plus the
// glyph's width wide; placeholder and typed text from round(12 x scale)
// inside the left edge, centred vertically; the caret from round(7 x scale)
// below the top to as far above the bottom.
TEST_F(TextFieldTest, FrameBorderGlyphAndTextSitWhereTheScaleSays)
{
    for (int percent : {100, 125}) {
        SCOPED_TRACE(testing::Message() << percent << "%");
        ResetProgramState();
        gKitState->ScalePercent = percent;
        Buf[0] = '\0';
        Frames(3);
        ASSERT_EQ(gKitState->Scale, static_cast<float>(percent) / 100);
        const float s = gKitState->Scale;
        const float height = std::round(30 * s);
        ExpectRectNear(Item.Bb, ImRect(100, 100, 300, 100 + height), 0.0f);
        const ImDrawList* dl = WindowDrawList("page");

        // The frame's opaque vertices lie half a pixel inside it; the one
        // nearest the top-left corner sits on the corner arc's diagonal.
        const std::vector<ImDrawVert> frame = ShapeVertices(dl, Packed((*gKitColorTable)[KitColor_FrameBg]));
        ExpectRectNear(OpaqueBounds(frame), ImRect(100.5f, 100.5f, 299.5f, 99.5f + height), 0.01f);
        const float rounding = std::round(4 * s);
        float nearest = FLT_MAX;
        for (const ImDrawVert& v : frame)
            if (AlphaOf(v.col) != 0)
                nearest = ImMin(nearest, v.pos.x + v.pos.y - 200);
        EXPECT_NEAR(nearest, 2 * rounding * (1 - std::sqrt(0.5f)) + std::sqrt(0.5f), 0.01f);
        // A one-pixel outline half a pixel inside, 1.5 either side of its path.
        ExpectRectNear(AllBounds(ShapeVertices(dl, Packed((*gKitColorTable)[KitColor_FrameBorder]))),
                       ImRect(99, 99, 301, 101 + height), 0.01f);

        ImFont* icons = GetCachedFont(*gFontCache, gIconFontTtf, 8.0f);
        ImFont* text = GetCachedFont(*gFontCache, gTextFontTtf, 14.0f);
        ASSERT_NE(icons, nullptr);
        ASSERT_NE(text, nullptr);
        const float glyph = AlignedTextWidth(icons, "J");
        const float pad = std::round(24 * s);
        const ImVec2 glyph_at(300 - glyph - pad + pad * 0.5f, 100 + (height - icons->FontSize) * 0.5f);
        ExpectRectNear(AllBounds(GlyphVertices(dl, IM_COL32_WHITE)), TextBoundsAt(icons, glyph_at, "J"), 1e-4f);
        const ImVec2 text_at(100 + std::round(12 * s), 100 + (height - text->FontSize) * 0.5f);
        ExpectRectNear(AllBounds(GlyphVertices(dl, Dim())), TextBoundsAt(text, text_at, "Search"), 1e-4f);

        Click(InText());
        Play({Type("ab")});
        Frames(60);
        std::vector<ImDrawVert> typed;
        for (const ImDrawVert& v : GlyphVertices(dl, IM_COL32_WHITE))
            if (v.pos.x < 300 - glyph - pad)  // in the text area, not the glyph's cell
                typed.push_back(v);
        ExpectRectNear(AllBounds(typed), TextBoundsAt(text, text_at, "ab"), 1e-4f);
        // The caret: a one-pixel line, its ends on pixel centres.
        const ImRect caret = AllBounds(ShapeVertices(dl, IM_COL32_WHITE));
        ASSERT_TRUE(Drawn(caret));
        EXPECT_NEAR(caret.Min.y, 100 + std::round(7 * s) + 0.5f, 0.01f);
        EXPECT_NEAR(caret.Max.y, 100 + height - std::round(7 * s) + 0.5f, 0.01f);
        Click(ImVec2(5, 5));
    }
}

// Targets come from the buffer before the frame's edit: the first character
// leaves the placeholder whole on its frame; then it fades at 6 a second and
// slides toward half the text area's width, and comes back when emptied.
TEST_F(TextFieldTest, ThePlaceholderFadesAndSlidesAsTextAppears)
{
    Frames(60);
    const float left = PlaceholderLeft(TextVertices(WindowDrawList("page"), Dim()));
    Click(InText());
    Play({Type("a")});
    EXPECT_EQ(Record().Fill, 0.0f);
    EXPECT_EQ(Record().Offset, 0.0f);

    Frame();
    const float k = 1.0f / ImGui::GetIO().Framerate;
    EXPECT_NEAR(Record().Fill, 6 * k, 1e-4f);
    EXPECT_GT(Record().Offset, 0.0f);
    const std::vector<ImDrawVert> placeholder = TextVertices(WindowDrawList("page"), Dim());
    ASSERT_FALSE(placeholder.empty());
    EXPECT_NEAR(VertexColor(placeholder.front()).w, 1 - Record().Fill, 1.0f / 255);
    EXPECT_NEAR(PlaceholderLeft(placeholder) - left, Record().Offset, 1.0f);  // text snaps to whole pixels

    // Half the text area: the field less the glyph's cell and its padding of 2 x 12.
    Frames(120);
    EXPECT_EQ(Record().Fill, 1.0f);
    EXPECT_TRUE(TextVertices(WindowDrawList("page"), Dim()).empty());
    const float glyph = 200 - 24 - 2 * Record().Offset;
    EXPECT_GT(glyph, 0.0f);
    EXPECT_LT(glyph, 12.0f);

    Play({Keys(ImGuiKey_Backspace)});
    Frames(120);
    EXPECT_EQ(Record().Fill, 0.0f);
    EXPECT_NEAR(Record().Offset, 0.0f, 0.01f);
    EXPECT_NEAR(PlaceholderLeft(TextVertices(WindowDrawList("page"), Dim())), left, 1.0f);
}

// Only the label "Search" opens the overlay; every field marks the panel
// hovered. The glyph's cell opens it without starting the edit.
TEST_F(TextFieldTest, OnlyTheSearchFieldOpensTheOverlay)
{
    for (const char* label : {"Search", "search", "Search ", "Search##2", "Find"}) {
        SCOPED_TRACE(label);
        Label = label;
        Frames(3);
        Ui.MoveMouse(OnGlyph());
        Frame();
        EXPECT_TRUE(gSearchState->PanelHovered);
        EXPECT_FALSE(gSearchState->Open);
        Click(OnGlyph());
        EXPECT_EQ(gSearchState->Open, Label == "Search");
        EXPECT_FALSE(Record().Active);
        gSearchState->Open = false;
        Click(InText());
        EXPECT_EQ(gSearchState->Open, Label == "Search");
        EXPECT_TRUE(Record().Active);
        Click(ImVec2(5, 5));
        gSearchState->Open = gSearchState->PanelHovered = false;
    }
}

// While the overlay shows, the field draws on the foreground list and takes
// the mouse through the window above it.
TEST_F(TextFieldTest, AboveTheOverlayWhileItShows)
{
    Dimming = true;
    Frames(2);
    Click(InText());
    EXPECT_FALSE(Record().Active);

    gSearchState->Alpha = 1;
    Click(InText());
    EXPECT_TRUE(Record().Active);
    const ImU32 fill = Packed((*gKitColorTable)[KitColor_FrameBg]);
    int on_foreground = 0;
    for (const ImDrawVert& v : ImGui::GetForegroundDrawList()->VtxBuffer)
        on_foreground += (v.col & ~IM_COL32_A_MASK) == (fill & ~IM_COL32_A_MASK) ? 1 : 0;
    EXPECT_GT(on_foreground, 0);
    EXPECT_GT(TextVertices(ImGui::GetForegroundDrawList(), Dim()).size(), 0u);
    EXPECT_TRUE(TextVertices(WindowDrawList("page"), Dim()).empty());
}

}  // namespace
