#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "checkbox_anim.h"
#include "element_checkbox.h"
#include "element_registry.h"
#include "kit_checkbox.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "support/draw_inspect.h"
#include "support/kit_fixture.h"
#include "support/text_vertices.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

// One switch row across a plain 300-wide window at (100, 100): the row is
// (100, 100)-(400, 115), its track (375, 100)-(400, 115) and its gear box
// (345, 100)-(360, 115).
class KitCheckboxTest : public KitTest {
protected:
    bool Value = false;
    KitItem Row{};

    void SetUp() override
    {
        KitTest::SetUp();
        Ui.MoveMouse(ImVec2(5, 5));
        Frames(2);  // the window exists, the atlas holds the text font
    }
    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("switches", ImVec2(100, 100), ImVec2(300, 200));
            KeyBind bind;
            Row = KitCheckbox("Disable Telemetry", &Value, false, &bind);
            ImGui::End();
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    bool ClickAt(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frame();
        const bool clicked = Row.Clicked;
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frame();
        Ui.MoveMouse(ImVec2(5, 5));
        return clicked;
    }
    CheckboxAnim& Record() { return FindAnimRecord<CheckboxAnim>(Row.Id); }
    const ImDrawList* List() { return WindowDrawList("switches"); }
};

// The highest alpha among the accent-coloured vertices and the centre of
// those that have it: the knob (the track's accent overlay is fainter).
struct Knob {
    float Alpha = 0;
    ImVec2 Centre;
};
Knob KnobOf(const ImDrawList* dl)
{
    const ImU32 accent = Packed((*gKitColorTable)[KitColor_Accent]);
    ImU32 best = 0;
    for (const ImDrawVert& v : dl->VtxBuffer)
        if ((v.col & ~IM_COL32_A_MASK) == (accent & ~IM_COL32_A_MASK))
            best = ImMax(best, v.col >> IM_COL32_A_SHIFT);
    ImRect box(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
    for (const ImDrawVert& v : dl->VtxBuffer)
        if ((v.col & ~IM_COL32_A_MASK) == (accent & ~IM_COL32_A_MASK) && (v.col >> IM_COL32_A_SHIFT) == best)
            box.Add(v.pos);
    return Knob{static_cast<float>(best) / 255.0f, box.GetCenter()};
}

TEST_F(KitCheckboxTest, AClickAnywhereOnTheRowButInTheGearBoxFlipsTheValue)
{
    struct Case {
        ImVec2 At;
        bool Flips;
    };
    const Case cases[] = {
        {{100, 100}, true},   // the row's corner, on the label
        {{344.9f, 107}, true},
        {{345, 107}, false},  // the gear box, min inclusive
        {{359.9f, 114.9f}, false},
        {{360, 107}, true},   // its max is outside
        {{390, 107}, true},   // the track
        {{399.9f, 107}, true},
        {{200, 115}, false},  // below the row
    };
    for (const Case& c : cases) {
        const bool before = Value;
        EXPECT_EQ(ClickAt(c.At), c.Flips) << c.At.x << ", " << c.At.y;
        EXPECT_EQ(Value, c.Flips ? !before : before) << c.At.x << ", " << c.At.y;
    }
}

TEST_F(KitCheckboxTest, AtRestOnAndOffTheKnobLabelAndTrackHaveTheirLook)
{
    const KitColorTable& colors = *gKitColorTable;
    for (const bool on : {true, false}) {
        if (Value != on)
            ClickAt(ImVec2(200, 107));
        Frames(90);
        const CheckboxAnim& record = Record();
        EXPECT_NEAR(record.KnobX, on ? 10.0f : 0.0f, 1e-3f);
        EXPECT_EQ(record.T, on ? 1.0f : 0.0f);
        EXPECT_EQ(record.KnobAlpha, on ? 0.85f : 0.0f);

        // The knob: opaque when on, at 0.15 when off; its centre 8 pixels
        // from the track's left end when off, 7 from its right end when on.
        const Knob knob = KnobOf(List());
        EXPECT_NEAR(knob.Alpha, on ? 1.0f : 0.15f, 1.0f / 255) << on;
        EXPECT_NEAR(knob.Centre.x, on ? 393.0f : 383.0f, 0.01f) << on;
        EXPECT_NEAR(knob.Centre.y, 107.5f, 0.01f) << on;

        // The label: white when on, dimmed when off, never in the other colour.
        const ImU32 lit = Packed(colors[KitColor_Text]);
        const ImU32 dim = Packed(colors[KitColor_TextDim]);
        EXPECT_EQ(TextVertices(List(), on ? lit : dim).empty(), false) << on;
        EXPECT_EQ(TextVertices(List(), on ? dim : lit).empty(), true) << on;
        for (const ImDrawVert& v : TextVertices(List(), on ? lit : dim))
            EXPECT_LT(v.pos.x, 375) << "the label is clipped at the track";
    }
}

TEST_F(KitCheckboxTest, EverySwitchLeavesItsGearBoxInTheControlSlot)
{
    Frame();
    const ImRect slot = gKitState->ControlSlot;
    EXPECT_EQ(slot.Min, ImVec2(345, 100));
    EXPECT_EQ(slot.Max, ImVec2(360, 115));
}

// While a section or page fade stands at 0 every switch is put back to the
// off look, then animates to its value when the fade rises.
TEST_F(KitCheckboxTest, TheEntranceReplaysWhileAFadeIsAtZero)
{
    ClickAt(ImVec2(200, 107));
    Frames(90);
    ASSERT_GT(Record().KnobX, 9.9f);
    for (float* fade : {&gKitState->PageAlpha, &gKitState->SectionAlpha}) {
        *fade = 0;
        Frame();
        const CheckboxAnim& record = Record();
        EXPECT_EQ(record.KnobX, 0);
        EXPECT_EQ(record.T, 0);
        EXPECT_EQ(record.KnobAlpha, 0);
        EXPECT_EQ(record.LabelColor, (*gKitColorTable)[KitColor_TextDim]);
        *fade = 1;
        Frame();
        EXPECT_GT(record.KnobX, 0);
        EXPECT_LT(record.KnobX, 10);
        Frames(90);
        EXPECT_GT(record.KnobX, 9.9f);
    }
}

// A row outside its window's clip draws nothing (a long list of search
// results stays cheap) but still animates, so it shows its value when
// scrolled back into view.
TEST_F(KitCheckboxTest, ARowOutsideTheClipIsNotDrawnButKeepsAnimating)
{
    const auto frame = [this](float window_height) {
        Ui.Frame([&] {
            BeginTestWindow("short", ImVec2(100, 100), ImVec2(300, window_height));
            KitDummy(ImVec2(10, 40));
            KeyBind bind;
            Row = KitCheckbox("Disable Telemetry", &Value, false, &bind);
            ImGui::End();
        });
    };
    frame(20);
    ASSERT_FALSE(Row.Visible);
    const int empty = WindowDrawList("short")->VtxBuffer.Size;
    Value = true;
    for (int i = 0; i < 60; i++)
        frame(20);
    EXPECT_EQ(WindowDrawList("short")->VtxBuffer.Size, empty);
    EXPECT_GT(Record().KnobX, 9.9f);
    EXPECT_EQ(Record().T, 1.0f);

    frame(200);
    EXPECT_TRUE(Row.Visible);
    EXPECT_GT(WindowDrawList("short")->VtxBuffer.Size, empty);
    EXPECT_EQ(KnobOf(WindowDrawList("short")).Alpha, 1.0f);
}

// Below the animation speeds' frame rates an unclamped step overshoots and
// swings further every frame; the kit's step stops at the target.
TEST(KitCheckboxSlowFrames, FlippingAtFiveFramesASecondStaysInRange)
{
    ResetProgramState();
    HeadlessUi ui(ImVec2(800, 600), 1.0f / 5);
    bool value = false;
    KitItem row;
    auto frame = [&] {
        ui.Frame([&] {
            BeginTestWindow("slow", ImVec2(0, 0), ImVec2(300, 100));
            KeyBind bind;
            row = KitCheckbox("slow", &value, false, &bind);
            ImGui::End();
        });
    };
    ui.MoveMouse(ImVec2(50, 7));
    for (int i = 0; i < 40; i++) {
        ui.MouseButton(ImGuiMouseButton_Left, i % 3 == 0);  // a click every third frame
        frame();
        const CheckboxAnim& record = FindAnimRecord<CheckboxAnim>(row.Id);
        ASSERT_GE(record.KnobX, 0) << i;
        ASSERT_LE(record.KnobX, 10) << i;
        for (float c : {record.LabelColor.x, record.LabelColor.y, record.LabelColor.z, record.LabelColor.w}) {
            ASSERT_GE(c, 0) << i;
            ASSERT_LE(c, 1) << i;
        }
    }
}

// A row too narrow for the track and the box squeezes them inside it and
// draws no label into the empty space left of them.
TEST_F(KitCheckboxTest, NarrowRowsKeepTrackAndBoxInsideAndDrawNoLabelWithoutRoom)
{
    for (const float width : {-5.0f, 0.0f, 10.0f, 25.0f, 40.0f, 54.0f, 55.0f, 80.0f}) {
        const ImRect row(100, 100, 100 + width, 115);
        const SwitchRects rects = SwitchRowRects(row);
        const float right = ImMax(row.Max.x, row.Min.x);
        for (const ImRect& r : {rects.Track, rects.GearBox}) {
            EXPECT_GE(r.Min.x, row.Min.x) << width;
            EXPECT_LE(r.Max.x, right) << width;
            EXPECT_LE(r.Min.x, r.Max.x) << width;
        }
        EXPECT_EQ(rects.Track.Max.x, right) << width;
        if (width >= 55) {
            EXPECT_EQ(rects.Track.Min.x, row.Max.x - 25) << width;
            EXPECT_EQ(rects.GearBox.Min.x, row.Max.x - 55) << width;
            EXPECT_EQ(rects.GearBox.Max.x, row.Max.x - 40) << width;
        }

        Ui.Frame([&] {
            BeginTestWindow("narrow", ImVec2(100, 100), ImVec2(300, 100));
            ImGui::SetCursorScreenPos(ImVec2(400 - width, 100));
            KeyBind bind;
            bool on = false;
            KitCheckbox("Narrow", &on, true, &bind);
            ImGui::End();
        });
        const std::vector<ImDrawVert> label =
            TextVertices(WindowDrawList("narrow"), Packed((*gKitColorTable)[KitColor_TextDim]));
        if (width <= 25) {
            EXPECT_TRUE(label.empty()) << width;
        }
        for (const ImDrawVert& v : label)
            EXPECT_GE(v.pos.x, 400 - width) << width;
    }
}

TEST_F(KitCheckboxTest, ElementCheckboxBindsTheRegistryValueOfItsLabel)
{
    ElementRegistry& registry = *gElementRegistry;
    AddBoolElement(registry, "Shared", false);
    AddColorElement(registry, "Accent Color", ImVec4(0.1f, 0.2f, 0.3f, 1));
    const size_t order = registry.Order.size();
    KitItem rows[4];
    auto frame = [&] {
        Ui.Frame([&] {
            BeginTestWindow("elements", ImVec2(0, 300), ImVec2(300, 200));
            rows[0] = ElementCheckbox("Shared");
            rows[1] = ElementCheckbox("Shared");
            rows[2] = ElementCheckbox("Never Registered");
            rows[3] = ElementCheckbox("Accent Color");
            ImGui::End();
        });
    };
    frame();
    auto click = [&](const KitItem& row) {
        Ui.MoveMouse(row.Bb.Min + ImVec2(5, 5));
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        frame();
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        frame();
    };
    const auto value = [&](const char* label) { return std::get<BoolElement>(registry.Elements.at(label)).Value; };

    // Two rows of one label share one value.
    click(rows[1]);
    EXPECT_TRUE(value("Shared"));
    click(rows[0]);
    EXPECT_FALSE(value("Shared"));

    // A label never registered gets its own off element, outside the order.
    EXPECT_FALSE(value("Never Registered"));
    click(rows[2]);
    EXPECT_TRUE(value("Never Registered"));
    EXPECT_EQ(registry.Order.size(), order);

    // A label of another kind is drawn off and its element left as it was.
    click(rows[3]);
    click(rows[3]);
    const ColorElement* color = std::get_if<ColorElement>(&registry.Elements.at("Accent Color"));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->Color, ImVec4(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(FindAnimRecord<CheckboxAnim>(rows[3].Id).T, 0);
}

}  // namespace
