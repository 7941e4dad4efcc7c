/*
 * Tests the colour picker's icon toggle and text button, drawn stacked in one window each frame
 * under a style alpha the test sets. Frame redraws both and keeps the latest KitItem of each.
 * Their animation records are then found by item id, and LookOf reads back what each drew from the
 * window's draw list, by colour-table entry. The tests check each layer's colour in every state,
 * when a click is reported and the timing of the fill and flash animations.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "color_buttons.h"
#include "kit_colors.h"
#include "kit_style.h"
#include "support/draw_inspect.h"
#include "support/drawn_shapes.h"
#include "support/kit_fixture.h"
#include "widget_anim_map.h"

namespace {

// A picker toggle and a text button, 100 x 30 each, stacked at (100, 100)
// and (100, 134) in a window 100 wide; frames at 60 per second.
class ColorButtonsTest : public KitTest {
protected:
    // Passed to the toggle every frame; its fill follows this flag, not clicks.
    bool Selected = false;
    // Pushed around both buttons; at 0.5 every layer's alpha is expected to be 128.
    float StyleAlpha = 1;
    // Overwritten by each Frame, so Clicked, Bb and Id are from the latest frame.
    KitItem Toggle{}, Text{};

    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("popup", ImVec2(100, 100), ImVec2(100, 200));
            KitPushStyleVar(KitStyleVar_Alpha, StyleAlpha);
            Toggle = IconToggleButton("##picker", Selected);
            Text = TextButton("RGB");
            KitPopStyleVar();
            ImGui::End();
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    // Needs Frame to have run first, so that the item ids are set.
    IconToggleAnim& ToggleRecord() { return FindAnimRecord<IconToggleAnim>(Toggle.Id); }
    TextButtonAnim& TextRecord() { return FindAnimRecord<TextButtonAnim>(Text.Id); }

    // What one button drew: each layer's alpha (-1 when it is not drawn, -2
    // when its vertices disagree) and the one colour of its glyphs.
    struct Look {
        int Fill = -1, Border = -1, Accent = -1;
        // Bounds of the opaque fill vertices; when idle they are expected to be the item's
        // rectangle inset by half a pixel.
        ImRect FillBounds;
        // Stays 0 unless there are glyphs and all of them share one colour.
        ImU32 Label = 0;
    };
    static Look LookOf(const KitItem& item)
    {
        const ImDrawList* dl = WindowDrawList("popup");
        // A 2-pixel margin takes in edge vertices but stops short of the other button, which
        // starts 4 pixels away.
        const ImRect around(item.Bb.Min - ImVec2(2, 2), item.Bb.Max + ImVec2(2, 2));
        auto within = [&](std::vector<ImDrawVert> v) {
            std::erase_if(v, [&](const ImDrawVert& p) { return !around.Contains(p.pos); });
            return v;
        };
        Look look;
        const std::vector<ImDrawVert> fill = within(ShapeVertices(dl, Table(KitColor_FrameBg)));
        look.Fill = OpaqueAlpha(fill);
        look.FillBounds = OpaqueBounds(fill);
        look.Border = OpaqueAlpha(within(ShapeVertices(dl, Table(KitColor_FrameBorder))));
        look.Accent = OpaqueAlpha(within(ShapeVertices(dl, Table(KitColor_Accent))));
        const std::vector<ImDrawVert> glyphs = within(AllGlyphVertices(dl));
        if (!glyphs.empty() && std::all_of(glyphs.begin(), glyphs.end(),
                                           [&](const ImDrawVert& v) { return v.col == glyphs.front().col; }))
            look.Label = glyphs.front().col;
        return look;
    }
    // Expected packed colour for a table entry, its alpha scaled, e.g. a 0.5 alpha for the faded
    // label.
    static ImU32 Table(int entry, float alpha = 1)
    {
        ImVec4 c = (*gKitColorTable)[entry];
        c.w *= alpha;
        return Packed(c);
    }
};

// Both buttons: the frame fill and outline always, the accent over them at
// the button's amount, and the glyph or label eased from the dimmed colour
// toward white, or toward the frame colour while selected or flashing; all of
// it times the style alpha.
TEST_F(ColorButtonsTest, EachLayerTakesItsColourInEveryState)
{
    // (5, 5) lies outside both buttons, so neither is hovered.
    Ui.MoveMouse(ImVec2(5, 5));
    Frame();
    // One frame's easing step at speed 16: about 0.267 at 60 frames a second, so the first label
    // lies that far from the dimmed colour toward the text colour.
    const float k16 = 16 / ImGui::GetIO().Framerate;
    const ImVec4 first = ImLerp((*gKitColorTable)[KitColor_TextDim], (*gKitColorTable)[KitColor_Text], k16);
    EXPECT_EQ(LookOf(Toggle).Label, Packed(first)) << "from the dimmed colour";
    EXPECT_EQ(LookOf(Text).Label, Packed(first));

    // One second at 60 frames a second, long enough for every easing to settle.
    Frames(60);
    for (const KitItem* item : {&Toggle, &Text}) {
        const Look idle = LookOf(*item);
        EXPECT_EQ(idle.Fill, 255);
        ExpectRectNear(idle.FillBounds, ImRect(item->Bb.Min + ImVec2(0.5f, 0.5f), item->Bb.Max - ImVec2(0.5f, 0.5f)),
                       0.01f);
        EXPECT_EQ(idle.Border, 255);
        EXPECT_EQ(idle.Accent, -1);
        EXPECT_EQ(idle.Label, IM_COL32_WHITE);
    }

    // Selected: the accent rises by the toggle's amount, the glyph darkens.
    Selected = true;
    Frames(4);
    // T rises by 8 / frame rate per frame: after 4 frames at 60, about 0.533.
    EXPECT_NEAR(ToggleRecord().T, 4 * 8 / ImGui::GetIO().Framerate, 1e-4f);
    // The accent layer's alpha is T scaled to 0 to 255 with saturation.
    EXPECT_EQ(LookOf(Toggle).Accent, IM_F32_TO_INT8_SAT(ToggleRecord().T));
    EXPECT_EQ(LookOf(Toggle).Label, Packed(ToggleRecord().IconColor));
    Frames(60);
    EXPECT_EQ(LookOf(Toggle).Accent, 255);
    EXPECT_EQ(LookOf(Toggle).Label, Table(KitColor_FrameBg));
    EXPECT_EQ(LookOf(Toggle).Fill, 255);
    EXPECT_EQ(LookOf(Text).Accent, -1) << "the other button keeps its own state";
    const ImRect around(Toggle.Bb.Min - ImVec2(2, 2), Toggle.Bb.Max + ImVec2(2, 2));
    EXPECT_EQ(LayerOrder(WindowDrawList("popup"), around,
                         {{'F', Table(KitColor_FrameBg)}, {'B', Table(KitColor_FrameBorder)},
                          {'A', Table(KitColor_Accent)}, {'G', Table(KitColor_FrameBg), true}}),
              "FBAG")
        << "fill, outline, the accent over them, the glyph on top";

    // Held, the text button lights and its label darkens; released, back.
    Ui.MoveMouse(ImVec2(150, 145));
    // (150, 145) lies inside the text button, which spans 134 to 164 vertically.
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frames(60);
    EXPECT_EQ(LookOf(Text).Accent, 255);
    EXPECT_EQ(LookOf(Text).Label, Table(KitColor_FrameBg));
    // Half of 255 rounds to the 128 expected below.
    StyleAlpha = 0.5f;
    Frame();
    for (const KitItem* item : {&Toggle, &Text}) {
        const Look faded = LookOf(*item);
        EXPECT_EQ(faded.Fill, 128);
        EXPECT_EQ(faded.Border, 128);
        EXPECT_EQ(faded.Accent, 128);
        EXPECT_EQ(faded.Label, Table(KitColor_FrameBg, 0.5f));
    }
    StyleAlpha = 1;
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frames(60);
    EXPECT_EQ(LookOf(Text).Accent, -1);
    EXPECT_EQ(LookOf(Text).Label, IM_COL32_WHITE);
}

TEST_F(ColorButtonsTest, TheToggleReportsAClickInThatFrameOnlyAndFillsByTheCallersFlag)
{
    // (150, 115) lies inside the toggle, which spans 100 to 130 vertically.
    Ui.MoveMouse(ImVec2(150, 115));
    Frame();
    EXPECT_EQ(Toggle.Size, ImVec2(100, 30));
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    EXPECT_TRUE(Toggle.Clicked);
    Frame();
    EXPECT_FALSE(Toggle.Clicked) << "held, not clicked again";
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    // Selected is still false, so the record's T must stay 0.
    Frames(30);
    EXPECT_EQ(ToggleRecord().T, 0) << "a click does not fill it";

    Selected = true;
    // 7 frames give 7 × 8 / 60 ≈ 0.93, still below 1; 2 more would give 1.2, which is clamped to
    // 1.
    Frames(7);
    EXPECT_LT(ToggleRecord().T, 1);
    Frames(2);
    EXPECT_EQ(ToggleRecord().T, 1) << "filled in an eighth of a second";
}

TEST_F(ColorButtonsTest, TheTextButtonFlashesOnAClickAndStaysLitWhileHeld)
{
    Ui.MoveMouse(ImVec2(150, 145));
    Frame();
    // The toggle's 30-pixel height plus 4 pixels of item spacing places the text button at y =
    // 134.
    EXPECT_EQ(Text.Bb.Min, ImVec2(100, 134));  // the library's item spacing
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    EXPECT_TRUE(Text.Clicked);
    Frames(60);
    EXPECT_EQ(TextRecord().T, 1) << "held down";

    Ui.MouseButton(ImGuiMouseButton_Left, false);
    // After release, 9 frames are enough to fade from full back to exactly 0.
    Frames(9);
    EXPECT_EQ(TextRecord().T, 0) << "released, it fades out";

    // A click alone: up to full and back.
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    float peak = 0;
    // The flash rises after the release, so the peak is tracked over all 30 frames before the end
    // values are checked.
    for (int i = 0; i < 30; i++) {
        Frame();
        peak = ImMax(peak, TextRecord().T);
    }
    EXPECT_GE(peak, 0.99f);
    EXPECT_EQ(TextRecord().T, 0);
    EXPECT_EQ(TextRecord().Pulse, 0);
}

}  // namespace
