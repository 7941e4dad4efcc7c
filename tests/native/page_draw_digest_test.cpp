// Every page drawn through a fixed script of frames (fades, hovers, clicks,
// animations in flight, the key-binding window), twice: once with the kit's
// shape and text memos bypassed and once through them. Both runs must draw
// the same bytes in every frame (every vertex position, uv and colour, every
// index and command): a kept copy must be exactly what the library would have
// drawn. The memo run's outlines (counts, indices, commands, colours: what is
// the same on every machine) must also match tests/golden/page_draw_outlines.txt,
// which guards every page against an unnoticed change of what it draws.
//
// A deliberate change of what pages draw regenerates the file:
//   CORVANE_UPDATE_GOLDEN=1 build/native/tests/corvane_tests --gtest_filter='PageDrawDigest.*'
// then review and commit the new file with the change.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "element_registry.h"
#include "embedded_fonts.h"
#include "font_cache.h"
#include "kit_checkbox.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "kit_style.h"
#include "page_table.h"
#include "settings_catalogue.h"
#include "draw_memo.h"
#include "support/draw_digest.h"
#include "support/headless_ui.h"
#include "support/page_scene.h"
#include "support/program_state.h"
#include "ui_state.h"

namespace {

const char* const kGoldenPath = CORVANE_SOURCE_DIR "/tests/golden/page_draw_outlines.txt";

// One run of the script over every page, in table order, in one interface.
class PageScript {
public:
    PageScript(const char* run, std::vector<DrawnFrame>* frames) : Run(run), Recorded(frames) {}

    HeadlessUi Ui;
    PageScene Scene;

    void Play(const Page& page, bool with_keybind)
    {
        Scene.Section = page.Section;
        Scene.PageId = page.PageId;
        Where = std::to_string(page.Section) + "/" + std::to_string(page.PageId);
        const PageCard* first_card = &page.Columns[0][0];
        const char* first_switch = nullptr;
        ImVec2 first_switch_at, first_button_at;
        bool has_button = false;

        // The page fades in from 0 as after a page switch.
        Ui.MoveMouse(kAway);
        for (const float alpha : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}) {
            Scene.Alpha = alpha;
            gKitState->PageAlpha = alpha;
            Frame("enter");
        }

        // The mouse rests on the first row of each card in turn.
        for (const std::span<const PageCard>& column : page.Columns)
            for (const PageCard& card : column) {
                Ui.MoveMouse(RowCentre(card, 0));
                Frame("hover");
                for (int i = 0; i < static_cast<int>(card.Rows.size()); i++) {
                    const PageRow& row = card.Rows[i];
                    if (row.Kind == PageRow_Button && !has_button) {
                        has_button = true;
                        first_button_at = RowCentre(card, i);
                    } else if (row.Kind != PageRow_Button && first_switch == nullptr) {
                        first_switch = PageRowLabel(row, gUiState->IsAdmin);
                        first_switch_at = RowCentre(card, i);
                        first_card = &card;
                        FirstSwitchIndex = i;
                    }
                }
            }
        Frame("hover");

        if (first_switch != nullptr) {
            Click(first_switch_at, "switch", 1);
            Frames("switch", 5);
        }
        if (has_button) {
            Click(first_button_at, "button", 2);
            Frames("button", 4);
        }
        if (with_keybind && first_switch != nullptr) {
            if (BoolElement* element = LookupElementAs<BoolElement>(*gElementRegistry, first_switch)) {
                element->KeybindEnabled = true;
                Click(GearCentre(*first_card, FirstSwitchIndex), "gear", 0);
                Frames("gear", 5);
                Click(kAway, "gear", 0);
                Frames("gear", 4);
            }
        }

        // A section fade standing at 0, a click on a row in it, and the way back.
        if (first_switch != nullptr) {
            Ui.MoveMouse(first_switch_at);
            const float alphas[] = {0.0f, 0.0f, 0.0f, 0.5f, 1.0f};
            for (int i = 0; i < 5; i++) {
                Scene.Alpha = alphas[i];
                gKitState->SectionAlpha = alphas[i];
                if (i == 1 || i == 2)
                    Ui.MouseButton(ImGuiMouseButton_Left, i == 1);
                Frame("fade");
            }
        }
        Ui.MoveMouse(kAway);
        Frames("leave", 3);
    }

private:
    static constexpr ImVec2 kAway{900, 700};
    const char* Run;
    std::vector<DrawnFrame>* Recorded;
    std::string Where;
    int FirstSwitchIndex = 0;

    void Frame(const char* phase)
    {
        Ui.Frame([this] { Scene.Draw(); });
        Recorded->push_back(DescribeDrawData(std::string(Run) + " " + Where + " " + phase));
    }
    void Frames(const char* phase, int count)
    {
        for (int i = 0; i < count; i++)
            Frame(phase);
    }
    void Click(ImVec2 at, const char* phase, int held_frames)
    {
        Ui.MoveMouse(at);
        Frame(phase);
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frames(phase, 1 + held_frames);
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frame(phase);
    }
    // The rectangle of row `index` of a card, from its child window's layout.
    ImRect RowRect(const PageCard& card, int index) const
    {
        const ImGuiWindow* window = Scene.CardWindow(card.Title);
        if (window == nullptr) {
            ADD_FAILURE() << "no card " << card.Title;
            return ImRect(-1000, -1000, -1000, -1000);
        }
        float y = window->DC.CursorStartPos.y;
        for (int i = 0;; i++) {
            const float height = KitMetric(card.Rows[i].Kind == PageRow_Button ? KitMetric_ButtonHeight
                                                                               : KitMetric_SwitchRowHeight);
            if (i == index)
                return ImRect(window->WorkRect.Min.x, y, window->WorkRect.Max.x, y + height);
            y += height + KitMetric(KitMetric_CardSpacingY);
        }
    }
    ImVec2 RowCentre(const PageCard& card, int index) const
    {
        const ImRect row = RowRect(card, index);
        return ImVec2(row.Min.x + 30, std::floor(row.GetCenter().y));
    }
    ImVec2 GearCentre(const PageCard& card, int index) const
    {
        const ImVec2 centre = SwitchRowRects(RowRect(card, index)).GearBox.GetCenter();
        return ImVec2(std::floor(centre.x), std::floor(centre.y));
    }
};

// Run A: scale 100 %, a standard user, and the first page again after an
// atlas rebuild. Run B: scale 125 %, an administrator,
// and each page's first switch with its key binding enabled.
std::vector<DrawnFrame> RecordAllPages(bool memos)
{
    std::vector<DrawnFrame> frames;
    for (const bool second : {false, true}) {
        ResetProgramState();  // which also turns the memos back on
        gDrawMemosBypassed = !memos;
        PageScript script(second ? "B" : "A", &frames);
        gKitState->ScalePercent = second ? 125 : 100;
        gKitState->Scale = static_cast<float>(gKitState->ScalePercent) / 100.0f;
        gUiState->IsAdmin = second;
        ApplyStyleScale();
        RegisterElements(*gElementRegistry);
        for (const Page& page : PageTable())
            script.Play(page, second);
        // A font asked for later rebuilds the atlas: the white pixel and the
        // glyphs move while the shapes stay where they were.
        if (!second) {
            GetCachedFont(*gFontCache, gTextFontTtf, 23.0f);
            script.Play(PageTable()[0], false);
        }
        EXPECT_EQ(gDrawMemosBypassed, !memos) << "run " << (second ? "B" : "A") << " was not drawn as asked";
    }
    gDrawMemosBypassed = false;
    return frames;
}

TEST(PageDrawDigest, EveryPageDrawsTheSameBytesThroughItsMemosAndTheRecordedOutlines)
{
    const std::vector<DrawnFrame> plain = RecordAllPages(false);
    const std::vector<DrawnFrame> memoised = RecordAllPages(true);
    ExpectSameFrames(plain, memoised, "memos bypassed", "through memos");
    ExpectGoldenOutlines(memoised, kGoldenPath,
                         "tests/native/page_draw_digest_test.cpp; a frame's label is its run, section/page and phase");
}

}  // namespace
