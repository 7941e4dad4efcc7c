#include <cfloat>
#include <cstring>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "element_registry.h"
#include "kit_colors.h"
#include "main_window.h"
#include "popup_names.h"
#include "search_overlay.h"
#include "search_state.h"
#include "support/draw_inspect.h"
#include "support/kit_fixture.h"

namespace {

// The search field lies at (135, 75)-(305, 105) on screen; the panel opens
// at (135, 120), 400 x 255.
constexpr ImVec2 kField(200, 90);
constexpr ImVec2 kInPanel(400, 300);
constexpr ImVec2 kOutside(800, 500);  // the dimmed page area
constexpr ImVec2 kFirstRow(250, 142);

class SearchOverlayTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        Ui.MoveMouse(ImVec2(1200, 700));
        Frames(4);
    }
    void Frames(int count) { Ui.Frames(count, RenderMainWindow); }
    // The overlay's hover test is the last drawn frame's: the mouse arrives
    // a frame before it presses, as a hand's does.
    void Click(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Frames(1);
        Ui.MouseButton(0, true);
        Frames(1);
        Ui.MouseButton(0, false);
        Frames(1);
    }
    void Type(const char* text)
    {
        ImGui::GetIO().AddInputCharactersUTF8(text);
        Frames(2);
    }
    bool Value(const char* label) { return std::get<BoolElement>(gElementRegistry->Elements.at(label)).Value; }
    SearchState& Search() { return *gSearchState; }
    static const ImGuiWindow* Panel()
    {
        for (const ImGuiWindow* window : GImGui->Windows)
            if (std::strstr(window->Name, "/search content_") != nullptr)
                return window;
        return nullptr;
    }
};

TEST_F(SearchOverlayTest, OpensFromTheFieldWidensItAndClosesOnlyOnAClickOutsideThePanel)
{
    Click(kField);
    EXPECT_TRUE(Search().Open);
    Frames(60);
    EXPECT_EQ(Search().Alpha, 1.0f);
    EXPECT_NEAR(Search().BoxWidth, 400, 0.5);
    const ImGuiWindow* main = ImGui::FindWindowByName("Corvane Optimizer");
    ASSERT_NE(main, nullptr);
    ASSERT_FALSE(main->DC.ChildWindows.empty());
    const ImGuiWindow* panel = main->DC.ChildWindows.back();
    ASSERT_NE(std::strstr(panel->Name, "/dimming window_"), nullptr) << panel->Name;
    EXPECT_EQ(panel->Pos, ImVec2(60, 60)) << "the dimming layer covers the main window";

    Click(kInPanel);
    Frames(30);
    EXPECT_TRUE(Search().Open);
    EXPECT_EQ(Search().Alpha, 1.0f);

    Click(kOutside);
    EXPECT_FALSE(Search().Open);
    Frames(60);
    EXPECT_EQ(Search().Alpha, 0.0f);
    EXPECT_NEAR(Search().BoxWidth, 170, 0.5);
}

TEST_F(SearchOverlayTest, TypedTextListsSwitchesThatFlipTheSharedValueAndStaysOnReopening)
{
    Click(kField);
    Type("STICKY");
    EXPECT_EQ(Search().Query, "STICKY");
    Frames(30);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->ContentSize.y, 15) << "one switch row";
    const bool before = Value("Disable Sticky Keys");
    Click(kFirstRow);
    EXPECT_EQ(Value("Disable Sticky Keys"), !before);
    EXPECT_TRUE(Search().Open);

    Click(kOutside);
    Frames(60);
    EXPECT_EQ(Search().Alpha, 0.0f);
    Click(kField);
    Frames(30);
    EXPECT_EQ(Search().Query, "STICKY") << "the query outlives the overlay";
    Click(kFirstRow);
    EXPECT_EQ(Value("Disable Sticky Keys"), before);
}

// The colour setting's swatch sits in the switch row listed just before it,
// left of that switch's box; its editor counts as part of the panel.
TEST_F(SearchOverlayTest, TheAccentSwatchOpensItsEditorAndClicksInTheEditorKeepTheOverlayOpen)
{
    Click(kField);
    Type("accent color");
    Frames(30);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->ContentSize.y, 15) << "the switch row; the colour has no row of its own";
    const ImVec4 before = std::get<ColorElement>(gElementRegistry->Elements.at("Accent Color")).Color;

    // The switch's track ends at the panel's right padding (520), its box is
    // 465..480, and the swatch takes that cell.
    Click(ImVec2(472, 142));
    Frames(60);
    const ImGuiWindow* editor = ImGui::FindWindowByName((std::string(kColorEditPopupName) + "Accent Color").c_str());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Active);
    EXPECT_EQ(editor->Pos, ImVec2(362, 160));
    EXPECT_FALSE(Value("Custom Accent Color")) << "the swatch's click is not the switch's";

    Click(editor->Pos + ImVec2(10 + 2 + 136 * 0.5f, 271));  // the hue bar's middle
    Frames(2);
    EXPECT_TRUE(Search().Open);
    EXPECT_TRUE(editor->Active);
    const ImVec4 after = std::get<ColorElement>(gElementRegistry->Elements.at("Accent Color")).Color;
    EXPECT_NE(after.x, before.x);
    EXPECT_GT(after.y, 0.9f) << "cyan";

    Click(kOutside);
    Frames(60);
    EXPECT_FALSE(Search().Open);
    EXPECT_FALSE(editor->Active);
}

// An order entry whose element holds another kind draws no row and leaves
// the element as it was.
TEST_F(SearchOverlayTest, AResultOfAnotherKindThanItsRegistrationIsSkipped)
{
    gElementRegistry->Order.push_back(ElementRef{"Odd Setting", ElementType_Bool});
    gElementRegistry->Elements["Odd Setting"] = SliderFloatElement{"Odd Setting", 0.5f, 0, 1, "%.1f"};
    std::strcpy(Search().Input, "odd setting");
    Search().Open = true;
    Frames(30);
    Click(kFirstRow);
    const auto* slider = std::get_if<SliderFloatElement>(&gElementRegistry->Elements.at("Odd Setting"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->Value, 0.5f);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->ContentSize.y, 0) << "a row was drawn";
}

// The dimming layer fills the main window with the window background at
// 0.8 of the overlay's alpha, through the fade-in and when fully open.
TEST_F(SearchOverlayTest, TheDimmingLayerIsTheWindowBackgroundAtFourFifthsOfTheOverlaysAlpha)
{
    const ImU32 background = Packed((*gKitColorTable)[KitColor_WindowBg]);
    auto dimming = [&] {
        const ImGuiWindow* layer = nullptr;
        for (const ImGuiWindow* window : GImGui->Windows)
            if (window->Active && std::strstr(window->Name, "/dimming window_") != nullptr && layer == nullptr)
                layer = window;  // the layer, not the panel inside it
        ImRect box(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
        int alpha = -1;
        if (layer != nullptr)
            for (const ImDrawVert& v : layer->DrawList->VtxBuffer)
                if ((v.col & ~IM_COL32_A_MASK) == (background & ~IM_COL32_A_MASK) && (v.col & IM_COL32_A_MASK) != 0) {
                    const int a = static_cast<int>(v.col >> IM_COL32_A_SHIFT);
                    EXPECT_TRUE(alpha == -1 || alpha == a) << "one alpha over the whole layer";
                    alpha = a;
                    box.Add(v.pos);
                }
        return std::pair<ImRect, int>(box, alpha);
    };
    Click(kField);
    int fading = 0;
    while (Search().Alpha < 1) {
        const float alpha = Search().Alpha;
        EXPECT_NEAR(dimming().second, static_cast<int>(0.8f * alpha * 255 + 0.5f), 1) << alpha;
        fading++;
        Frames(1);
        ASSERT_LT(fading, 30);
    }
    EXPECT_GT(fading, 2);
    const auto [box, alpha] = dimming();
    EXPECT_EQ(alpha, 204);
    // Over the whole main window; anti-aliasing insets the opaque vertices.
    ExpectNear(box, ImRect(60.5f, 60.5f, 979.5f, 639.5f));
}

TEST(SearchQuery, IsReadUpToTheTerminatorAndNeverPastTheBuffer)
{
    SearchState state;
    std::strcpy(state.Input, "game");
    TakeSearchQuery(state);
    EXPECT_EQ(state.Query, "game");
    std::memset(state.Input, 'x', sizeof(state.Input));  // no terminator at all
    TakeSearchQuery(state);
    EXPECT_EQ(state.Query, std::string(sizeof(state.Input), 'x'));
}

}  // namespace
