/*
 * Tests the kit's layout helpers in a 400 x 300 kit host window: how the cursor advances after
 * items and same-line placement under the kit's item spacing, groups taken as one item, padded
 * children that swap in their own style and restore it, child sizing from the remaining region,
 * child window names and ids, the flags cards and kit children get, and text measurement. Each
 * test runs a single frame through InHost, which places and sizes the host before KitBegin and
 * ends it after the body. Style pushes are popped within that frame, and the kit's style-var stack
 * should be empty once a child ends.
 */
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "kit_card.h"
#include "kit_child_window.h"
#include "kit_layout.h"
#include "kit_style.h"
#include "kit_window.h"
#include "support/kit_fixture.h"

namespace {

// With no title bar the content region is the whole window, which the child-size cases rely on;
// with no resize and nothing saved, each frame's position and size come only from the SetNext
// calls in InHost.
constexpr ImGuiWindowFlags kHostFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings;

class KitLayoutTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        ApplyStyleScale();  // no padding or spacing unless a test sets some
    }

    // One frame with `body` inside a 400 x 300 kit window at the screen's corner.
    void InHost(const std::function<void(ImGuiWindow*)>& body)
    {
        Ui.Frame([&] {
            // The SetNext calls apply to the next window begun, so they must come before KitBegin.
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(400, 300));
            KitBegin("host", nullptr, kHostFlags);
            body(ImGui::GetCurrentWindow());
            ImGui::End();
        });
    }
};

TEST_F(KitLayoutTest, SameLineAndItemSizeFollowTheKitSpacing)
{
    InHost([](ImGuiWindow* w) {
        KitPushStyleVar(KitStyleVar_ItemSpacing, ImVec2(8, 4));
        const ImVec2 start = w->DC.CursorPos;
        KitDummy(ImVec2(30, 10));
        // With spacing (8, 4), a 30 x 10 dummy moves the cursor to start.y + 10 + 4.
        EXPECT_EQ(w->DC.CursorPos.y, start.y + 10 + 4) << "next line starts the spacing below";
        KitSameLine();
        EXPECT_EQ(w->DC.CursorPos.x, start.x + 30 + 8) << "same line: the spacing to the right";
        EXPECT_EQ(w->DC.CursorPos.y, start.y) << "same line: on the previous line's top";
        // After the offset, KitSameLine(0, 3) still measures from the first line's 30-wide dummy:
        // start.x + 30 + 3.
        KitSameLine(100);
        EXPECT_EQ(w->DC.CursorPos.x, w->Pos.x + 100) << "an offset counts from the window's edge, no spacing";
        KitSameLine(0, 3);
        EXPECT_EQ(w->DC.CursorPos.x, start.x + 30 + 3);

        KitDummy(ImVec2(5, 6));  // ends the line
        const float y = w->DC.CursorPos.y;
        // A zero-size item adds no height, only the spacing y of 4.
        KitItemSize(ImVec2(0, 0));
        EXPECT_EQ(w->DC.CursorPos.y, y + 4) << "an empty item still advances by the spacing";

        KitPushStyleVar(KitStyleVar_ItemSpacing, ImVec2(0, 0));
        const float top = w->DC.CursorPos.y;
        KitDummy(ImVec2(10, 7));
        KitDummy(ImVec2(10, 7));
        EXPECT_EQ(w->DC.CursorPos.y, top + 14) << "without spacing items touch";
        EXPECT_EQ(w->DC.CursorMaxPos.y, top + 14);

        // An item placed lower on the same line makes the line taller by the
        // cursor's offset within it.
        KitDummy(ImVec2(10, 7));
        KitSameLine();
        ImGui::SetCursorScreenPos(ImVec2(w->DC.CursorPos.x, w->DC.CursorPos.y + 5));
        KitDummy(ImVec2(10, 7));
        EXPECT_EQ(w->DC.CursorPos.y, top + 14 + 12);
        // Pops both ItemSpacing pushes of this test.
        KitPopStyleVar(2);
    });
}

TEST_F(KitLayoutTest, GroupIsOneItemLaidOutWithTheKitSpacing)
{
    InHost([](ImGuiWindow* w) {
        KitPushStyleVar(KitStyleVar_ItemSpacing, ImVec2(6, 9));
        const ImVec2 start = w->DC.CursorPos;
        ImGui::BeginGroup();
        KitDummy(ImVec2(20, 10));
        KitDummy(ImVec2(40, 10));
        KitEndGroup();
        EXPECT_EQ(GImGui->LastItemData.Rect.Min, start);
        // The group is as wide as its widest dummy (40) and 10 + 9 + 10 = 29 high; after it the
        // next line starts 9 lower, and same-line places the cursor 6 past its right edge.
        EXPECT_EQ(GImGui->LastItemData.Rect.Max, start + ImVec2(40, 29));
        EXPECT_EQ(w->DC.CursorPos.y, start.y + 29 + 9);
        KitSameLine();
        EXPECT_EQ(w->DC.CursorPos.x, start.x + 40 + 6);
        KitPopStyleVar(1);
    });
}

TEST_F(KitLayoutTest, PaddedChildKeepsItsStyleInsideAndRestoresItAfter)
{
    KitStyle& style = GetKitStyle();
    style.WindowPadding = ImVec2(3, 3);
    style.ItemSpacing = ImVec2(5, 5);
    InHost([&](ImGuiWindow* host) {
        const ImVec2 start = host->DC.CursorPos;
        // Padding (11, 13) and spacing (2, 17) hold only until EndKitChild; the host style set
        // above must come back afterwards.
        BeginKitChild("child", ImVec2(200, 50), ImVec2(11, 13), ImVec2(2, 17), 0);
        ImGuiWindow* child = ImGui::GetCurrentWindow();
        EXPECT_EQ(child->WindowPadding, ImVec2(11, 13)) << "a borderless kit child still takes its padding";
        EXPECT_EQ(child->DC.CursorPos, child->Pos + ImVec2(11, 13));
        EXPECT_EQ(style.ItemSpacing, ImVec2(2, 17));
        KitDummy(ImVec2(10, 10));
        // Padding top 13, the 10-high dummy, then the child's spacing of 17.
        EXPECT_EQ(child->DC.CursorPos.y, child->Pos.y + 13 + 10 + 17);
        EndKitChild();

        EXPECT_EQ(style.WindowPadding, ImVec2(3, 3));
        EXPECT_EQ(style.ItemSpacing, ImVec2(5, 5));
        EXPECT_TRUE(gKitStyleVarStack.empty());
        EXPECT_EQ(child->Pos, start);
        EXPECT_EQ(child->Size, ImVec2(200, 50));
        // The host cursor moves by the child's height of 50 plus the restored host spacing of 5,
        // not the child's 17.
        EXPECT_EQ(host->DC.CursorPos.y, start.y + 50 + 5) << "the child's item uses the parent's spacing";
        EXPECT_EQ(GImGui->LastItemData.ID, child->ChildId);
        EXPECT_TRUE(child->Flags & ImGuiWindowFlags_NoSavedSettings);
        EXPECT_TRUE(child->Flags & ImGuiWindowFlags_NoFocusOnAppearing);
    });
}

TEST_F(KitLayoutTest, ChildSizeTakesTheRestOfTheRegionOrLeavesRoom)
{
    struct Case {
        ImVec2 Request;
        ImVec2 Expected;  // in a 400 x 300 host with no padding, at its top-left
    };
    // 0 takes the rest of the region on that axis, a negative request leaves that much room (400 -
    // 30 = 370, 300 - 20 = 280), a request far past the region ends at 4 wide, and a positive one
    // is kept.
    const Case cases[] = {
        {{0, 0}, {400, 300}},
        {{-30, -20}, {370, 280}},
        {{-1000, 50}, {4, 50}},
        {{120, 0}, {120, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Request.x << ", " << c.Request.y);
        InHost([&](ImGuiWindow*) {
            BeginKitChild("fill", c.Request, ImVec2(0, 0), ImVec2(0, 0), ImGuiWindowFlags_NoScrollbar);
            EXPECT_EQ(ImGui::GetCurrentWindow()->Size, c.Expected);
            EndKitChild();
        });
    }
}

TEST_F(KitLayoutTest, ChildNameCarriesItsIdSoScopesKeepChildrenApart)
{
    InHost([](ImGuiWindow* host) {
        ImGuiWindow* children[2];
        for (int scope = 0; scope < 2; scope++) {
            ImGui::PushID(scope);
            // The id is taken under the pushed scope, so each scope's child gets its own name
            // suffix and ChildId and hence its own window.
            const ImGuiID id = host->GetID("card");
            BeginKitChild("card", ImVec2(50, 20), ImVec2(0, 0), ImVec2(0, 0), 0);
            children[scope] = ImGui::GetCurrentWindow();
            char expected[64];
            ImFormatString(expected, sizeof(expected), "host/card_%08X", id);
            EXPECT_STREQ(children[scope]->Name, expected);
            EXPECT_EQ(children[scope]->ChildId, id);
            EndKitChild();
            ImGui::PopID();
        }
        EXPECT_NE(children[0], children[1]);
    });
}

// The window name is the library's "%s/%s_%08X" (or "%s/%08X" without a
// name), cut to its scratch buffer like the library's formatter cuts it.
TEST_F(KitLayoutTest, ChildWindowNamesAreTheLibraryFormatAtEveryLength)
{
    // TempBuffer's size counts the NUL, so at most buffer - 1 characters of a name survive.
    const size_t buffer = static_cast<size_t>(GImGui->TempBuffer.Size);  // with its NUL
    // fits is the name length that fills the buffer exactly once "host/", "_" and eight hex digits
    // are added; fits - 1 and fits + 1 straddle the cut and buffer + 500 lies far past it.
    const size_t fits = buffer - 1 - std::strlen("host/_12345678");       // the longest name put together by hand
    for (const size_t length : {size_t{0}, size_t{4}, fits - 1, fits, fits + 1, buffer + 500}) {
        for (const bool named : {true, false}) {
            // The unnamed form is tried once, at length 0, since the name's length plays no part
            // in it.
            if (!named && length != 0)
                continue;
            const std::string name(length, 'n');
            InHost([&](ImGuiWindow* host) {
                const ImGuiID id = host->GetID(length == 0 ? "x" : name.c_str());
                KitBeginChildEx(named ? name.c_str() : nullptr, id, ImVec2(50, 20), ImGuiChildFlags_None, 0);
                char expected_full[8192];
                if (named)
                    ImFormatString(expected_full, sizeof(expected_full), "host/%s_%08X", name.c_str(), id);
                else
                    ImFormatString(expected_full, sizeof(expected_full), "host/%08X", id);
                // The expected name is cut to buffer - 1 characters, as the library's formatter
                // cuts it.
                const std::string expected = std::string(expected_full).substr(0, buffer - 1);
                EXPECT_EQ(std::string(ImGui::GetCurrentWindow()->Name), expected) << length << " named " << named;
                KitEndChild();
            });
        }
    }
}

// Cards ask for padding and flattened navigation with the library's own
// flags, and kit children for padding, borderless as they are.
TEST_F(KitLayoutTest, CardsAndKitChildrenArePaddedAndCardsNavigateFlattened)
{
    InHost([](ImGuiWindow*) {
        BeginCard("Tweaks");
        ImGuiWindow* card = ImGui::GetCurrentWindow();
        // 15 is the card padding at a style scale of 100 %.
        EXPECT_EQ(card->WindowPadding, ImVec2(15, 15)) << "a card's padding at 100 %";
        EXPECT_TRUE(card->ChildFlags & ImGuiChildFlags_AlwaysUseWindowPadding);
        EXPECT_TRUE(card->Flags & ImGuiWindowFlags_NavFlattened);
        EXPECT_TRUE(card->Flags & ImGuiWindowFlags_NoResize);
        EndKitChild();

        BeginKitChild("plain", ImVec2(100, 40), ImVec2(15, 15), ImVec2(0, 0), 0);
        ImGuiWindow* child = ImGui::GetCurrentWindow();
        EXPECT_EQ(child->WindowPadding, ImVec2(15, 15));
        EXPECT_TRUE(child->ChildFlags & ImGuiChildFlags_AlwaysUseWindowPadding);
        // Only cards get flattened navigation; a plain kit child with the same padding does not.
        EXPECT_FALSE(child->Flags & ImGuiWindowFlags_NavFlattened);
        EndKitChild();
    });
}

TEST_F(KitLayoutTest, CalcTextSizeMeasuresTheWholeTextRoundedUp)
{
    InHost([](ImGuiWindow*) {
        ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
        // The font stack size is kept to check that the measurements and the font-scale change
        // leave nothing pushed.
        const int stack = GImGui->FontStack.Size;
        const float size = font->FontSize;
        // The built-in font is 7 pixels a glyph: widths are whole already.
        EXPECT_EQ(KitCalcTextSize(nullptr, "abc").x, 21);
        // The whole text is measured: six glyphs of 7 make 42, with no cut at the double hash as
        // KitLabelEnd makes.
        EXPECT_EQ(KitCalcTextSize(nullptr, "ab##cd").x, 42) << "no cut at ##";
        // Null text measures as width 0 and one line of the font's height.
        EXPECT_EQ(KitCalcTextSize(nullptr, nullptr), ImVec2(0, size));
        // At 1.5 times its size a glyph is 10.5 wide: rounded up.
        ImGui::SetWindowFontScale(1.5f);
        const ImVec2 scaled = KitCalcTextSize(font, "a");
        // 7 x 1.5 = 10.5, rounded up to 11; the height is scaled exactly and not rounded.
        EXPECT_EQ(scaled.x, 11);
        EXPECT_EQ(scaled.y, size * 1.5f);
        ImGui::SetWindowFontScale(1.0f);
        EXPECT_EQ(GImGui->FontStack.Size, stack);
    });
}

}  // namespace
