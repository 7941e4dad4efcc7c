#include <cfloat>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "kit_card.h"
#include "kit_child_window.h"
#include "kit_colors.h"
#include "kit_item.h"
#include "kit_layout.h"
#include "kit_style.h"
#include "kit_window.h"
#include "support/draw_inspect.h"
#include "support/kit_fixture.h"
#include "support/text_vertices.h"
#include "text_label.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

// A kit window of the page area's size at the screen's corner holding a
// "content" child with the page's padding and spacing (12, 12).
class KitCardTest : public KitTest {
protected:
    ImGuiWindow* Content = nullptr;

    void SetUp() override
    {
        KitTest::SetUp();
        ApplyStyleScale();
        Ui.MoveMouse(ImVec2(900, 700));
    }
    void Frame(const std::function<void()>& body, ImVec2 content_size = ImVec2(0, 0))
    {
        Ui.Frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(660, 520));
            KitBegin("host", nullptr, kMainWindowFlags | ImGuiWindowFlags_NoMove);
            BeginKitChild("content", content_size, ImVec2(12, 12), ImVec2(12, 12), 0);
            Content = ImGui::GetCurrentWindow();
            body();
            EndKitChild();
            ImGui::End();
        });
    }
    CardAnim& Record(const char* title) { return FindAnimRecord<CardAnim>(ImHashStr(title, 0, Content->ID)); }
    static void Rows(int n)
    {
        for (int i = 0; i < n; i++)
            KitDummy(ImVec2(10, 15));
    }
};

TEST_F(KitCardTest, TwoCardsFillTheRowAndACardFollowsItsRowsOneFrameLate)
{
    int left_rows = 3;
    ImGuiWindow* left = nullptr;
    ImGuiWindow* right = nullptr;
    auto page = [&] {
        BeginCard("Left");
        left = ImGui::GetCurrentWindow();
        Rows(left_rows);
        EndKitChild();
        KitSameLine(0, -1);
        BeginCard("Right");
        right = ImGui::GetCurrentWindow();
        Rows(1);
        EndKitChild();
    };
    // A new child has no content size yet: the cards settle on the third frame.
    Frame(page);
    Frame(page);
    Frame(page);

    // Each card is half the row less the gap: (648 - 12 - 12) / 2, also the
    // second, whose cursor starts halfway.
    EXPECT_EQ(Record("Left").Width, 312);
    EXPECT_EQ(Record("Right").Width, 312);
    EXPECT_EQ(left->Pos, ImVec2(12, 12));
    EXPECT_EQ(right->Pos, ImVec2(12 + 312 + 12, 12));
    EXPECT_EQ(left->Size, ImVec2(312, 105));  // padding 2 x 15, three rows 15 apart
    EXPECT_EQ(right->Size, ImVec2(312, 45));
    EXPECT_NE(std::strstr(left->Name, "Leftcontent_child"), nullptr);

    // The left card's background lies on the content's list, under its rows.
    const ImU32 fill = Packed((*gKitColorTable)[KitColor_PopupBg]);
    ImRect drawn(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
    for (const ImDrawVert& v : Content->DrawList->VtxBuffer)
        if (v.col == fill && v.pos.x < 330)
            drawn.Add(v.pos);
    ExpectNear(drawn, ImRect(12.5f, 12.5f, 12 + 312 - 0.5f, 12 + 105 - 0.5f));

    // Two more rows: the record has them one frame later, the window the next.
    left_rows = 5;
    Frame(page);
    EXPECT_EQ(Record("Left").Height, 105);
    Frame(page);
    EXPECT_EQ(Record("Left").Height, 165);
    EXPECT_EQ(left->Size.y, 105);
    Frame(page);
    EXPECT_EQ(left->Size.y, 165);
}

// A child given width 0 would take the rest of the row and a negative one fit
// its content: a card in a region too narrow for it is 1 pixel wide.
TEST_F(KitCardTest, ACardWithNoRoomIsOnePixelWide)
{
    for (const float content_width : {36.0f, 20.0f, 1.0f}) {
        ImGuiWindow* card = nullptr;
        auto page = [&] {
            BeginCard("Squeezed");
            card = ImGui::GetCurrentWindow();
            Rows(2);
            EndKitChild();
        };
        Frame(page, ImVec2(content_width, 0));
        Frame(page, ImVec2(content_width, 0));
        EXPECT_EQ(Record("Squeezed").Width, 1) << content_width;
        EXPECT_EQ(card->Size.x, 1) << content_width;
    }
}

TEST_F(KitCardTest, TextLabelsShowTheTextBeforeTheirDoubleHashInTheirColour)
{
    struct Case {
        const char* Label;
        bool Colored;
        ImVec4 Color;
        float StyleAlpha;
        ImU32 Expected;  // 0: nothing drawn
        int Glyphs;
    };
    const Case cases[] = {
        {"Hello##one", false, {}, 1.0f, IM_COL32(255, 255, 255, 255), 5},
        {"Hello##two", false, {}, 0.5f, IM_COL32(255, 255, 255, 128), 5},
        {"Hey", true, {2.0f, -1.0f, 0.5f, 1.0f}, 0.5f, IM_COL32(255, 0, 128, 255), 3},  // clamped, not faded
        {"Hey##zero", true, {1, 1, 1, 0}, 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        KitItem row{};
        Frame([&] {
            KitPushStyleVar(KitStyleVar_Alpha, c.StyleAlpha);
            if (c.Colored)
                TextLabelColored(c.Label, c.Color);
            else
                TextLabel(c.Label);
            KitPopStyleVar(1);
            row = BeginKitItem("after", ImVec2(1, 1));
        });
        EXPECT_EQ(row.Bb.Min.y, 12 + 22 + 12) << c.Label << ": the label is 22 high";
        int glyph_vertices = 0;
        for (const ImDrawVert& v : Content->DrawList->VtxBuffer)
            if (v.uv.x != ImGui::GetIO().Fonts->TexUvWhitePixel.x) {
                EXPECT_EQ(v.col, c.Expected) << c.Label;
                glyph_vertices++;
            }
        EXPECT_EQ(glyph_vertices, c.Glyphs * 4) << c.Label;
    }
}

}  // namespace
