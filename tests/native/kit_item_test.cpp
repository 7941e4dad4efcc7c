#include <cstring>

#include <gtest/gtest.h>

#include "kit_item.h"
#include "support/kit_fixture.h"
#include "ui_state.h"

namespace {

class KitItemTest : public KitTest {
protected:
    // One item claimed at a screen position in a test window whose clip
    // rectangle is (100, 100)-(300, 200).
    KitItem ItemAt(ImVec2 pos, ImVec2 size, const char* label = "item")
    {
        KitItem item;
        Ui.Frame([&] {
            BeginTestWindow("items", ImVec2(100, 100), ImVec2(200, 100));
            ImGuiWindow* window = ImGui::GetCurrentWindow();
            EXPECT_EQ(window->ClipRect.Min.x, 100);
            EXPECT_EQ(window->ClipRect.Max.y, 200);
            ImGui::SetCursorScreenPos(pos);
            item = BeginKitItem(label, size);
            // Laid out and registered whether visible or not.
            EXPECT_EQ(window->DC.CursorPos.y, pos.y + size.y + gKitState->Style.ItemSpacing.y);
            EXPECT_EQ(ImGui::GetItemID(), item.Id);
            ImGui::End();
        });
        return item;
    }
};

TEST_F(KitItemTest, FillsRectangleAndSizeFromTheCursor)
{
    const KitItem item = ItemAt(ImVec2(110, 120), ImVec2(60, 15));
    EXPECT_EQ(item.Bb.Min.x, 110);
    EXPECT_EQ(item.Bb.Min.y, 120);
    EXPECT_EQ(item.Bb.Max.x, 170);
    EXPECT_EQ(item.Bb.Max.y, 135);
    EXPECT_EQ(item.Size.x, 60);
    EXPECT_EQ(item.Size.y, 15);
    EXPECT_FALSE(item.Clicked);
}

// Visible means a strict overlap with the clip rectangle (100, 100)-(300, 200).
TEST_F(KitItemTest, VisibilityIsAStrictOverlapWithTheClipRectangle)
{
    struct Case {
        ImVec2 pos;
        ImVec2 size;
        bool visible;
    };
    const Case cases[] = {
        {{350, 120}, {100, 20}, false},  // 50 px right of the right edge
        {{150, 200}, {10, 10}, false},   // top edge on the bottom edge
        {{150, 199}, {10, 10}, true},
        {{150, 90}, {10, 10}, false},    // bottom edge on the top edge
        {{150, 91}, {10, 10}, true},
        {{90, 150}, {10, 10}, false},    // right edge on the left edge
        {{300, 150}, {10, 10}, false},   // left edge on the right edge
        {{299, 150}, {10, 10}, true},
        {{50, 50}, {400, 300}, true},    // covering the whole window
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemAt(c.pos, c.size).Visible, c.visible) << c.pos.x << "," << c.pos.y;
}

// Hover is the mouse in the rectangle (Min inclusive, Max exclusive), and
// nothing else: not clipping, not the window under the mouse.
TEST_F(KitItemTest, HoverIncludesMinAndExcludesMax)
{
    struct Case {
        ImVec2 mouse;
        bool hovered;
    };
    const Case cases[] = {
        {{150, 150}, true}, {{169.9f, 159.9f}, true}, {{170, 155}, false},
        {{160, 160}, false}, {{149.9f, 155}, false}, {{155, 149.9f}, false},
    };
    for (const Case& c : cases) {
        Ui.MoveMouse(c.mouse);
        EXPECT_EQ(ItemAt(ImVec2(150, 150), ImVec2(20, 10)).Hovered, c.hovered) << c.mouse.x << "," << c.mouse.y;
    }
    Ui.MoveMouse(ImVec2(355, 125));
    const KitItem clipped = ItemAt(ImVec2(350, 120), ImVec2(20, 10));
    EXPECT_FALSE(clipped.Visible);
    EXPECT_TRUE(clipped.Hovered);
}

// A window on top takes the click; the item below is hovered but not clicked.
TEST_F(KitItemTest, NoClickThroughAWindowThatIsNotHovered)
{
    KitItem back, front;
    bool back_clicked = false, front_clicked = false;
    auto frame = [&] {
        BeginTestWindow("back", ImVec2(0, 0), ImVec2(300, 300));
        ImGui::SetCursorScreenPos(ImVec2(100, 100));
        back = BeginKitItem("back item", ImVec2(100, 100));
        back_clicked = KitClicked(back.Hovered);
        ImGui::End();
        BeginTestWindow("front", ImVec2(100, 100), ImVec2(100, 100));
        front = BeginKitItem("front item", ImVec2(100, 100));
        front_clicked = KitClicked(front.Hovered);
        ImGui::End();
    };
    Ui.MoveMouse(ImVec2(150, 150));
    Ui.Frames(2, frame);
    EXPECT_TRUE(back.Hovered);
    EXPECT_FALSE(front_clicked);  // no button yet

    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Ui.Frame(frame);
    EXPECT_TRUE(back.Hovered);
    EXPECT_FALSE(back_clicked);
    EXPECT_TRUE(front_clicked);

    Ui.Frame(frame);  // held down: a click counts once
    EXPECT_FALSE(front_clicked);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Ui.Frame(frame);

    // Only the back window under the mouse: its item is clicked.
    Ui.MoveMouse(ImVec2(50, 50));
    Ui.Frame(frame);
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Ui.Frame([&] {
        BeginTestWindow("back", ImVec2(0, 0), ImVec2(300, 300));
        ImGui::SetCursorScreenPos(ImVec2(0, 0));
        back = BeginKitItem("corner", ImVec2(100, 100));
        back_clicked = KitClicked(back.Hovered);
        ImGui::End();
    });
    EXPECT_TRUE(back_clicked);
}

TEST_F(KitItemTest, IdIsTheWholeLabelAndTheShownTextStopsAtTheFirstDoubleHash)
{
    Ui.Frame([&] {
        BeginTestWindow("ids", ImVec2(0, 0), ImVec2(300, 300));
        ImGui::PushID("scope");
        const KitItem a = BeginKitItem("Apply##a", ImVec2(10, 10));
        const KitItem b = BeginKitItem("Apply##b", ImVec2(10, 10));
        EXPECT_EQ(a.Id, ImGui::GetID("Apply##a"));
        EXPECT_NE(a.Id, b.Id);
        const KitItem one = BeginKitItem("One###same", ImVec2(10, 10));
        const KitItem two = BeginKitItem("Two###same", ImVec2(10, 10));
        EXPECT_EQ(one.Id, two.Id);
        // The text ends at its NUL whatever the view's length.
        const KitItem cut = BeginKitItem(std::string_view("abc\0def", 7), ImVec2(10, 10));
        EXPECT_EQ(cut.Id, ImGui::GetID("abc"));
        ImGui::PopID();
        EXPECT_NE(a.Id, ImGui::GetID("Apply##a"));  // the scope counts
        ImGui::End();
    });
    struct Case {
        const char* label;
        size_t shown;
    };
    for (const Case c : {Case{"Apply##a", 5}, Case{"One###same", 3}, Case{"Plain", 5}, Case{"a#b##c##d", 3},
                         Case{"##hidden", 0}, Case{"", 0}}) {
        const char* end = KitLabelEnd(c.label);
        EXPECT_EQ(static_cast<size_t>(end - c.label), c.shown) << c.label;
    }
}

}  // namespace
