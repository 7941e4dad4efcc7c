// The whole interface (header, tabs, tree, search field, pages, the search
// overlay with every kind of row, the dropdown's list and the colour editor)
// driven through a fixed script of frames, twice: with the kit's shape and
// text memos bypassed and through them. Like the pages' guard, both runs must
// draw the same bytes in every frame, and the memo run's outlines (what is the
// same on every machine) must match tests/golden/interface_draw_outlines.txt.
// The script checks that its clicks did what they aim at, so a drifted script
// fails loudly rather than guarding less.
//
// A deliberate change of what the interface draws regenerates the file:
//   CORVANE_UPDATE_GOLDEN=1 build/native/tests/corvane_tests --gtest_filter='InterfaceDrawDigest.*'
// then review and commit the new file with the change.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "color_edit.h"
#include "draw_memo.h"
#include "element_registry.h"
#include "kit_state.h"
#include "kit_style.h"
#include "main_window.h"
#include "page_table.h"
#include "search_state.h"
#include "sidebar.h"
#include "support/draw_digest.h"
#include "support/headless_ui.h"
#include "support/program_state.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

const char* const kGoldenPath = CORVANE_SOURCE_DIR "/tests/golden/interface_draw_outlines.txt";

// One run of the script at one scale. Points are given where they lie at
// 100 % (the window at (60, 60)) and scaled about the window's corner.
class InterfaceScript {
public:
    InterfaceScript(const char* run, int scale_percent, std::vector<DrawnFrame>* frames)
        : Run(run), Scale(static_cast<float>(scale_percent) / 100.0f), Recorded(frames)
    {
        gKitState->ScalePercent = scale_percent;
    }

    void Play()
    {
        Ui.MoveMouse(kAway);
        Frames("start", 4);
        for (int section = 0; section < static_cast<int>(gUiState->Sections.Items.size()); section++)
            PlaySection(section);
        // Down the tree and back up, groups open and close and their pages
        // are chosen.
        EXPECT_GE(SweepPageChanges, 10);
        EXPECT_GE(SweepGroupToggles, 6);
        PlaySearch();
    }

private:
    static constexpr ImVec2 kAway{1250, 780};
    HeadlessUi Ui;
    const char* Run;
    float Scale;
    std::vector<DrawnFrame>* Recorded;
    int SweepPageChanges = 0;
    int SweepGroupToggles = 0;

    static const ImGuiWindow* Panel()
    {
        for (const ImGuiWindow* window : GImGui->Windows)
            if (std::strstr(window->Name, "/search content_") != nullptr)
                return window;
        return nullptr;
    }
    static int OpenGroups()
    {
        int open = 0;
        for (const auto& [id, slot] : gWidgetAnimMap->Records)
            if (slot.Kind == AnimRecordKind<SubSectionAnim>())
                open += static_cast<const SubSectionAnim*>(slot.Record.get())->Open ? 1 : 0;
        return open;
    }

    ImVec2 At(float x, float y) const
    {
        return ImVec2(std::floor(60 + (x - 60) * Scale), std::floor(60 + (y - 60) * Scale));
    }
    void Frame(const char* phase)
    {
        Ui.Frame(RenderMainWindow);
        Recorded->push_back(DescribeDrawData(std::string(Run) + " " + phase));
    }
    void Frames(const char* phase, int count)
    {
        for (int i = 0; i < count; i++)
            Frame(phase);
    }
    // The mouse arrives a frame before it presses, as a hand's does.
    void Click(ImVec2 at, const char* phase)
    {
        Ui.MoveMouse(at);
        Frame(phase);
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frame(phase);
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frame(phase);
    }
    void Drag(ImVec2 from, ImVec2 to, const char* phase)
    {
        Ui.MoveMouse(from);
        Frame(phase);
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frame(phase);
        for (int i = 1; i <= 6; i++) {
            Ui.MoveMouse(from + (to - from) * (static_cast<float>(i) / 6));
            Frame(phase);
        }
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frame(phase);
    }
    // A new query in the search field: click, select all, type.
    void Search(const char* query)
    {
        Click(At(200, 90), "query");
        Ui.Key(ImGuiMod_Ctrl, true);
        Ui.Key(ImGuiKey_LeftCtrl, true);
        Ui.Key(ImGuiKey_A, true);
        Frame("query");
        Ui.Key(ImGuiKey_A, false);
        Ui.Key(ImGuiKey_LeftCtrl, false);
        Ui.Key(ImGuiMod_Ctrl, false);
        ImGui::GetIO().AddInputCharactersUTF8(query);
        Frames("query", 12);
        ASSERT_EQ(gSearchState->Query, query);
    }

    // A tab click with both fades, a sweep of clicks down the tree (groups
    // open and close, pages are chosen while fades run), then every page of
    // the section chosen in turn, and the mouse across the page.
    void PlaySection(int section)
    {
        UiState& ui = *gUiState;
        if (ui.DisplayedSection != section) {
            const ImVec2 tab(90, 60 + 10 + 50 * static_cast<float>(section) + (section > 2 ? 11 : 0) + 20 + 60);
            Click(At(tab.x, tab.y), "tab");
            Frames("tab", 24);
            ASSERT_EQ(ui.DisplayedSection, section);
            ASSERT_EQ(ui.Kit.SectionAlpha, 1.0f);
        }
        for (int i = 0; i < 140; i++) {
            const float y = 125 + 7 * static_cast<float>(i < 70 ? i : 139 - i);
            const int page = ui.SelectedPage[section];
            const int open = OpenGroups();
            Ui.MoveMouse(At(200, y));
            Ui.MouseButton(ImGuiMouseButton_Left, true);
            Frame("tree");
            Ui.MouseButton(ImGuiMouseButton_Left, false);
            Frame("tree");
            SweepPageChanges += ui.SelectedPage[section] != page ? 1 : 0;
            SweepGroupToggles += OpenGroups() != open ? 1 : 0;
        }
        Frames("tree", 24);
        Ui.MoveMouse(kAway);
        for (const Page& page : PageTable())
            if (page.Section == section) {
                ui.SelectedPage[section] = page.PageId;
                Frames("page", 20);
                ASSERT_EQ(ui.DisplayedPage[section], page.PageId);
            }
        for (int i = 0; i <= 6; i++) {
            Ui.MoveMouse(At(340 + 100 * static_cast<float>(i), 140 + 80 * static_cast<float>(i)));
            Frame("content");
        }
        Ui.MoveMouse(kAway);
        Frames("content", 8);
    }

    void PlaySearch()
    {
        // Open on "e", wait for the fade, wheel the results down and back.
        Click(At(200, 90), "search");
        ImGui::GetIO().AddInputCharactersUTF8("e");
        Frames("search", 24);
        ASSERT_TRUE(gSearchState->Open);
        ASSERT_EQ(gSearchState->Alpha, 1.0f);
        Ui.MoveMouse(At(335, 250));
        for (int i = 0; i < 20; i++) {
            Ui.Wheel(0, i < 12 ? -3.0f : 6.0f);
            Frame("scroll");
        }
        Frames("scroll", 40);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_EQ(Panel()->Scroll.y, 0.0f);

        // The slider dragged to both ends.
        Search("animation speed");
        const float& speed = std::get<SliderFloatElement>(gElementRegistry->Elements.at("Animation Speed")).Value;
        Drag(At(326, 155), At(100, 155), "slider");
        Frames("slider", 10);
        EXPECT_EQ(speed, 0.1f);
        Drag(At(155, 155), At(700, 155), "slider");
        Frames("slider", 20);
        EXPECT_EQ(speed, 2.0f);

        // The dropdown opened, "2x" chosen, the list closed off it.
        Search("menu scale");
        Click(At(300, 168), "dropdown");
        Frames("dropdown", 20);
        Click(At(300, 298), "dropdown");
        Frames("dropdown", 10);
        EXPECT_EQ(std::get<ComboElement>(gElementRegistry->Elements.at("Menu Scale")).Selected, 3);
        Click(At(400, 350), "dropdown");
        Frames("dropdown", 20);

        // The colour editor: opened from the swatch, a drag in the square,
        // RGB to HEX and back, then a click outside closes editor and overlay.
        Search("accent color");
        const ImVec4& accent = std::get<ColorElement>(gElementRegistry->Elements.at("Accent Color")).Color;
        const ImVec4 before = accent;
        Click(At(472, 142), "editor");
        Frames("editor", 30);
        Drag(At(472, 305), At(420, 250), "square");
        Frames("square", 10);
        EXPECT_NE(accent.x, before.x);
        int32_t* mode = nullptr;
        for (auto& [id, slot] : gWidgetAnimMap->Records)
            if (slot.Kind == AnimRecordKind<ColorEditAnim>())
                mode = &static_cast<ColorEditAnim*>(slot.Record.get())->Mode;
        ASSERT_NE(mode, nullptr);
        Click(At(542, 474), "mode");
        Frames("mode", 10);
        EXPECT_EQ(*mode, ColorEditMode_Hex);
        Click(At(542, 474), "mode");
        Frames("mode", 10);
        EXPECT_EQ(*mode, ColorEditMode_Rgb);
        Click(At(800, 560), "close");
        Frames("close", 30);
        EXPECT_FALSE(gSearchState->Open);
        EXPECT_EQ(gSearchState->Alpha, 0.0f);
    }
};

// Run A: 100 %, a standard user. Run B: 125 %, an administrator.
std::vector<DrawnFrame> RecordInterface(bool memos)
{
    std::vector<DrawnFrame> frames;
    for (const bool second : {false, true}) {
        ResetProgramState();  // which also turns the memos back on
        gDrawMemosBypassed = !memos;
        gUiState->IsAdmin = second;
        InterfaceScript script(second ? "B" : "A", second ? 125 : 100, &frames);
        script.Play();
        EXPECT_EQ(gDrawMemosBypassed, !memos) << "run " << (second ? "B" : "A") << " was not drawn as asked";
        if (testing::Test::HasFatalFailure())
            break;
    }
    gDrawMemosBypassed = false;
    return frames;
}

TEST(InterfaceDrawDigest, TheWholeInterfaceDrawsTheSameBytesThroughItsMemosAndTheRecordedOutlines)
{
    const std::vector<DrawnFrame> plain = RecordInterface(false);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const std::vector<DrawnFrame> memoised = RecordInterface(true);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ExpectSameFrames(plain, memoised, "memos bypassed", "through memos");
    ExpectGoldenOutlines(memoised, kGoldenPath,
                         "tests/native/interface_draw_digest_test.cpp; a frame's label is its run and phase");
}

}  // namespace
