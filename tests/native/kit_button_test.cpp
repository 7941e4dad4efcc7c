#include <gtest/gtest.h>

#include "kit_button.h"
#include "kit_colors.h"
#include "kit_style.h"
#include "support/draw_inspect.h"
#include "support/drawn_shapes.h"
#include "support/kit_fixture.h"
#include "support/text_vertices.h"
#include "widget_anim_map.h"

namespace {

// One button across a plain 300-wide window at (100, 100): (100, 100)-(400, 130).
class KitButtonTest : public KitTest {
protected:
    KitItem Button{};
    int Clicks = 0;
    bool Covered = false;  // another window over the whole screen, above the button's
    float StyleAlpha = 1;

    void SetUp() override
    {
        KitTest::SetUp();
        Ui.MoveMouse(ImVec2(5, 5));
        Frames(2);
    }
    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("buttons", ImVec2(100, 100), ImVec2(300, 200));
            KitPushStyleVar(KitStyleVar_Alpha, StyleAlpha);
            Button = KitButton("Clean Now##cleanup");
            KitPopStyleVar();
            Clicks += Button.Clicked ? 1 : 0;
            ImGui::End();
            if (Covered) {
                BeginTestWindow("cover", ImVec2(0, 0), ImVec2(800, 600));
                ImGui::End();
            }
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    ButtonAnim& Record() { return FindAnimRecord<ButtonAnim>(Button.Id); }
    static const ImDrawList* List() { return WindowDrawList("buttons"); }
    static ImU32 Table(int entry) { return Packed((*gKitColorTable)[entry]); }
    // The highlight: the outline colour over the whole button.
    static std::vector<ImDrawVert> Highlight() { return ShapeVertices(List(), Table(KitColor_Outline)); }
    // The one colour of every glyph of the label, or 0 when they differ.
    static ImU32 LabelColor()
    {
        const std::vector<ImDrawVert> glyphs = AllGlyphVertices(List());
        for (const ImDrawVert& v : glyphs)
            if (v.col != glyphs.front().col)
                return 0;
        return glyphs.empty() ? 0 : glyphs.front().col;
    }
};

// Frame by frame: hovering raises the highlight (the outline colour at alpha
// Hover x 0.3) by k = 8 / frame rate; a press drops it, and once it has faded
// to nothing it rises again under the mouse; a press before it has risen ends
// at once, and held down the button stays dark. The label eases at 16 toward
// white while lit and toward the dimmed colour otherwise.
TEST_F(KitButtonTest, TheHighlightAndTheLabelFollowTheLitStateFrameByFrame)
{
    const float k = 8 / ImGui::GetIO().Framerate;
    const float k16 = 16 / ImGui::GetIO().Framerate;
    auto rising = [&](int n) { return ImMin(1.0f, static_cast<float>(n) * k); };
    auto falling = [&](int n) { return ImMax(0.0f, 1 - static_cast<float>(n) * k); };
    struct Step {
        bool Over, Down;
        float Hover;
        bool Lit;
    };
    const Step steps[] = {
        {true, false, rising(1), true},  {true, false, rising(2), true},  {true, false, rising(3), true},
        {true, false, rising(4), true},  {true, false, rising(5), true},  {true, false, rising(6), true},
        {true, false, rising(7), true},  {true, false, 1, true},          {true, false, 1, true},
        {true, true, falling(1), false},  // the press
        {true, false, falling(2), false}, {true, false, falling(3), false}, {true, false, falling(4), false},
        {true, false, falling(5), false}, {true, false, falling(6), false}, {true, false, falling(7), false},
        {true, false, 0, false},          // faded out: the flash ends
        {true, false, rising(1), true},   // lit again
        {true, true, 0, false},           // a press before it has risen: no dip to wait for
        {true, true, 0, false},           {true, true, 0, false}, {true, true, 0, false},  // held: dark
        {true, false, rising(1), true},   {true, false, rising(2), true},
        {false, false, rising(1), false},  // the mouse left
        {false, false, 0, false},
    };
    ASSERT_GT(falling(7), 0.01f) << "the dip lasts eight frames at 60 a second";
    ImVec4 label = Record().TextColor;
    int frame = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "frame " << ++frame);
        Ui.MoveMouse(step.Over ? ImVec2(200, 110) : ImVec2(5, 5));
        Ui.MouseButton(ImGuiMouseButton_Left, step.Down);
        Frame();
        const float hover = Record().Hover;
        EXPECT_NEAR(hover, step.Hover, 1e-4f);
        const int alpha = IM_F32_TO_INT8_SAT(hover * 0.3f);
        if (alpha == 0) {
            EXPECT_EQ(OpaqueAlpha(Highlight()), -1) << "no highlight";
        } else {
            EXPECT_EQ(OpaqueAlpha(Highlight()), alpha);
            ExpectRectNear(OpaqueBounds(Highlight()), ImRect(100.5f, 100.5f, 399.5f, 129.5f), 0.01f);
        }

        const ImVec4& target = (*gKitColorTable)[step.Lit ? KitColor_Text : KitColor_TextDim];
        const ImVec4 before = label;
        label = Record().TextColor;
        EXPECT_NEAR(label.x, before.x + (target.x - before.x) * k16, 1e-5f);
        EXPECT_NEAR(label.y, before.y + (target.y - before.y) * k16, 1e-5f);
        EXPECT_NEAR(label.z, before.z + (target.z - before.z) * k16, 1e-5f);
        EXPECT_EQ(LabelColor(), Packed(label));
    }
}

TEST_F(KitButtonTest, LitTheLabelIsWhiteAndUnlitDimmed)
{
    Ui.MoveMouse(ImVec2(200, 110));
    Frames(120);
    EXPECT_EQ(LabelColor(), IM_COL32_WHITE);
    EXPECT_EQ(OpaqueAlpha(Highlight()), IM_F32_TO_INT8_SAT(0.3f));
    EXPECT_EQ(LayerOrder(List(), ImRect(98, 98, 402, 132),
                         {{'F', Table(KitColor_FrameBg)}, {'H', Table(KitColor_Outline)},
                          {'B', Table(KitColor_FrameBorder)}, {'L', IM_COL32_WHITE, true}}),
              "FHBL")
        << "fill, highlight, outline, label";
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frames(120);
    EXPECT_EQ(LabelColor(), Table(KitColor_TextDim));
    EXPECT_EQ(OpaqueAlpha(Highlight()), -1);
}

// Every layer takes the kit's style alpha: fill, highlight, outline and label.
TEST_F(KitButtonTest, TheStyleAlphaFadesEveryLayer)
{
    Ui.MoveMouse(ImVec2(200, 110));
    Frames(120);
    StyleAlpha = 0.5f;
    Frame();
    EXPECT_EQ(OpaqueAlpha(ShapeVertices(List(), Table(KitColor_FrameBg))), 128);
    EXPECT_EQ(OpaqueAlpha(ShapeVertices(List(), Table(KitColor_FrameBorder))), 128);
    EXPECT_EQ(OpaqueAlpha(Highlight()), IM_F32_TO_INT8_SAT(0.3f * 0.5f));
    EXPECT_EQ(LabelColor(), IM_COL32(255, 255, 255, 128));
}

// Under another window the mouse is over the button's rectangle but not its
// window: it neither lights up nor reports a click.
TEST_F(KitButtonTest, UnderAnotherWindowItNeitherLightsNorClicks)
{
    Covered = true;
    Ui.MoveMouse(ImVec2(200, 110));
    Frames(30);
    EXPECT_TRUE(Button.Hovered);
    EXPECT_EQ(Record().Hover, 0);
    EXPECT_EQ(OpaqueAlpha(Highlight()), -1);
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frames(2);
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(LabelColor(), Table(KitColor_TextDim));
}

TEST_F(KitButtonTest, HoverLightsAPressFlashesAndHoldingKeepsItDark)
{
    EXPECT_EQ(Button.Bb.Min, ImVec2(100, 100));
    EXPECT_EQ(Button.Bb.Max, ImVec2(400, 130));

    // A press before the highlight has risen ends its flash in the same frame.
    Ui.MoveMouse(ImVec2(200, 110));
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Record().Flash, 0);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frames(20);
    EXPECT_EQ(Record().Hover, 1.0f);
    EXPECT_NEAR(Record().TextColor.x, 1.0f, 1e-2f);  // the label whitens

    // Lit: a press drops the highlight, and held down it stays dark.
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frames(40);
    EXPECT_EQ(Clicks, 2) << "a click counts in the frame of the press only";
    EXPECT_EQ(Record().Hover, 0.0f);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frames(20);
    EXPECT_EQ(Record().Hover, 1.0f);

    // Only the text before "##" is drawn: "Clean Now" is 8 glyphs.
    const ImU32 label = Packed(Record().TextColor);
    EXPECT_EQ(TextVertices(WindowDrawList("buttons"), label).size(), 8u * 4);
}

// Below the animation speed's frame rate an unclamped step would overshoot
// the colour and the highlight further every frame.
TEST(KitButtonSlowFrames, PressingAtFiveFramesASecondStaysInRange)
{
    ResetProgramState();
    HeadlessUi ui(ImVec2(800, 600), 1.0f / 5);
    KitItem button;
    ui.MoveMouse(ImVec2(50, 15));
    for (int i = 0; i < 40; i++) {
        ui.MouseButton(ImGuiMouseButton_Left, i % 4 == 0);
        ui.Frame([&] {
            BeginTestWindow("slow", ImVec2(0, 0), ImVec2(300, 100));
            button = KitButton("slow");
            ImGui::End();
        });
        const ButtonAnim& record = FindAnimRecord<ButtonAnim>(button.Id);
        ASSERT_GE(record.Hover, 0) << i;
        ASSERT_LE(record.Hover, 1) << i;
        for (float c : {record.TextColor.x, record.TextColor.y, record.TextColor.z, record.TextColor.w}) {
            ASSERT_GE(c, 0) << i;
            ASSERT_LE(c, 1) << i;
        }
    }
}

}  // namespace
