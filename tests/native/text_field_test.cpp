#include <cfloat>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit_colors.h"
#include "search_state.h"
#include "support/draw_inspect.h"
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
