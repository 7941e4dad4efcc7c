#include <gtest/gtest.h>

#include "invisible_button.h"
#include "support/kit_fixture.h"
#include "ui_state.h"

namespace {

class InvisibleButtonTest : public KitTest {
protected:
    // One frame of a window (0, 0)-(200, 100) holding the button at `pos`,
    // clipped at x = ClipRight.
    bool Frame(ImVec2 pos, ImVec2 size)
    {
        bool pressed = false;
        Ui.Frame([&] {
            BeginTestWindow("buttons", ImVec2(0, 0), ImVec2(200, 100));
            ImGui::PushClipRect(ImVec2(0, 0), ImVec2(ClipRight, 100), true);
            ImGui::SetCursorScreenPos(pos);
            pressed = KitInvisibleButton("area", size);
            ImGui::PopClipRect();
            Rect = ImGui::GetCurrentContext()->LastItemData.Rect;
            Id = ImGui::GetCurrentWindow()->GetID("area");
            CursorY = ImGui::GetCursorScreenPos().y;
            ImGui::End();
        });
        return pressed;
    }
    // The window's first frames, with the mouse at `mouse`: hover needs a
    // window from the frame before, and a press in the frame when navigation
    // first lands on the button would count as a keyboard activation.
    void Settle(ImVec2 pos, ImVec2 size, ImVec2 mouse)
    {
        Ui.MoveMouse(mouse);
        Frame(pos, size);
        Frame(pos, size);
    }
    float ClipRight = 200;
    ImRect Rect;
    ImGuiID Id = 0;
    float CursorY = 0;
};

// 0 takes 0 (no default size, no assertion); a negative component is the
// available size plus it, at least 4.
TEST_F(InvisibleButtonTest, ZeroAndNegativeSizes)
{
    struct Case {
        ImVec2 size;
        ImVec2 want;
    };
    const Case cases[] = {
        {{0, 20}, {0, 20}},
        {{30, 0}, {30, 0}},
        {{-10, 20}, {180, 20}},   // 200 wide from x 10
        {{-1000, -1000}, {4, 4}},
        {{-10, -10}, {180, 70}},  // 100 high from y 20
    };
    for (const Case& c : cases) {
        Frame(ImVec2(10, 20), c.size);
        EXPECT_EQ(Rect.GetWidth(), c.want.x) << c.size.x << "," << c.size.y;
        EXPECT_EQ(Rect.GetHeight(), c.want.y) << c.size.x << "," << c.size.y;
        EXPECT_EQ(CursorY, 20 + c.want.y + gKitState->Style.ItemSpacing.y);  // laid out by the kit's spacing
    }
}

TEST_F(InvisibleButtonTest, PressInsideAndReleaseThereIsOnePress)
{
    const ImVec2 pos(20, 20), size(50, 30);
    Settle(pos, size, ImVec2(30, 30));
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    EXPECT_FALSE(Frame(pos, size));
    EXPECT_EQ(ImGui::GetActiveID(), Id);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    EXPECT_TRUE(Frame(pos, size));
    EXPECT_FALSE(Frame(pos, size));
}

TEST_F(InvisibleButtonTest, PressInsideReleaseOutsideHoldsButNeverPresses)
{
    const ImVec2 pos(20, 20), size(50, 30);
    Settle(pos, size, ImVec2(30, 30));
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    EXPECT_FALSE(Frame(pos, size));
    Ui.MoveMouse(ImVec2(150, 80));
    EXPECT_FALSE(Frame(pos, size));
    EXPECT_EQ(ImGui::GetActiveID(), Id);  // held while the button is down, outside too
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    EXPECT_FALSE(Frame(pos, size));
    EXPECT_EQ(ImGui::GetActiveID(), 0u);
}

TEST_F(InvisibleButtonTest, ClippedButtonIsNeverPressedNorActive)
{
    ClipRight = 100;
    const ImVec2 pos(120, 20), size(50, 30);  // in the window, right of its clip rectangle
    Settle(pos, size, ImVec2(130, 30));
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    EXPECT_FALSE(Frame(pos, size));
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    EXPECT_FALSE(Frame(pos, size));
    EXPECT_NE(ImGui::GetActiveID(), Id);
}

}  // namespace
