// The kit's window code under load: a kit window whose scrolled content
// holds a child per card and a few hundred kit items, against a library
// window with the same children and items, drawn in the same binary.
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "invisible_button.h"
#include "kit_child_window.h"
#include "kit_layout.h"
#include "kit_style.h"
#include "kit_window.h"
#include "support/headless_ui.h"
#include "support/program_state.h"

namespace {

// Forty cards of eight rows, paired two to a line, make twenty lines of 150-high cards, far taller
// than the 580-high window, so the content always has room to scroll.
constexpr int kCards = 40;
constexpr int kRowsPerCard = 8;
constexpr float kRowHeight = 15;
constexpr ImVec2 kWindowSize{920, 580};
constexpr ImGuiWindowFlags kOuterFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                         ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
constexpr ImGuiWindowFlags kCardFlags = static_cast<ImGuiWindowFlags>(0xC000011Cu);

struct Stress {
    std::vector<std::string> CardNames;  // built once: frames must not allocate
    ImGuiWindow* Content = nullptr;

    Stress()
    {
        // Each name is built here once, so the frames only read the stored strings through
        // c_str().
        for (int i = 0; i < kCards; i++)
            CardNames.push_back("Card " + std::to_string(i) + "content_child");
    }

    // Two cards share a line with a 12 gap between them; with 896 available, each card is (896 -
    // 12) * 0.5 = 442 wide.
    float CardWidth() const { return (ImGui::GetContentRegionAvail().x - 12) * 0.5f; }
    // Eight 15-high rows plus 30 makes every card 150 high.
    static float CardHeight() { return kRowsPerCard * kRowHeight + 30; }

    void DrawKit()
    {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(kWindowSize);
        KitBegin("kit stress", nullptr, kOuterFlags);
        BeginKitChild("content", ImVec2(0, 0), ImVec2(12, 12), ImVec2(12, 12), 0);
        // The content child is kept after each frame so RunFrames can set its scroll and read it
        // back.
        Content = ImGui::GetCurrentWindow();
        const ImVec2 card_size(CardWidth(), CardHeight());
        for (int i = 0; i < kCards; i++) {
            const char* name = CardNames[i].c_str();
            KitPushStyleVar(KitStyleVar_WindowPadding, ImVec2(15, 15));
            // The card's ID is taken from the content window, so each card's ID is scoped to the
            // content child.
            KitBeginChildEx(name, Content->GetID(name), card_size, ImGuiChildFlags_None, kCardFlags);
            KitPushStyleVar(KitStyleVar_ItemSpacing, ImVec2(15, 0));
            for (int row = 0; row < kRowsPerCard; row++) {
                // Every row button has the same "row" label, so the row index is pushed to give
                // the eight buttons in a card distinct IDs.
                ImGui::PushID(row);
                KitInvisibleButton("row", ImVec2(ImGui::GetContentRegionAvail().x, kRowHeight));
                ImGui::PopID();
            }
            EndKitChild();
            // SameLine only after even cards puts card 0 beside card 1, card 2 beside card 3, and
            // so on.
            if (i % 2 == 0)
                KitSameLine();
        }
        EndKitChild();
        ImGui::End();
    }

    void DrawStock()
    {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(kWindowSize);
        ImGui::Begin("stock stress", nullptr, kOuterFlags);
        ImGui::BeginChild("content", ImVec2(0, 0), ImGuiChildFlags_AlwaysUseWindowPadding);
        Content = ImGui::GetCurrentWindow();
        const ImVec2 card_size(CardWidth(), CardHeight());
        for (int i = 0; i < kCards; i++) {
            ImGui::BeginChild(CardNames[i].c_str(), card_size, ImGuiChildFlags_AlwaysUseWindowPadding,
                              ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
            for (int row = 0; row < kRowsPerCard; row++) {
                ImGui::PushID(row);
                ImGui::InvisibleButton("row", ImVec2(ImGui::GetContentRegionAvail().x, kRowHeight));
                ImGui::PopID();
            }
            ImGui::EndChild();
            if (i % 2 == 0)
                ImGui::SameLine();
        }
        ImGui::EndChild();
        ImGui::End();
    }
};

// Frames of `draw` with the content scrolled to its middle and the mouse
// resting over a card, so every kit window takes the eased path.
template <class Draw>
void RunFrames(benchmark::State& state, Draw draw)
{
    // Both variants start from the same reset program state and style scale, so their timings
    // compare like for like.
    ResetProgramState();
    HeadlessUi ui(ImVec2(1280, 800));
    ApplyStyleScale();
    Stress stress;
    auto frame = [&] { ui.Frame([&] { draw(stress); }); };
    // Content is null and ScrollMax unknown until frames have run, so these come before the scroll
    // is set.
    for (int i = 0; i < 3; i++)
        frame();
    // Halfway down the scroll range, cards sit both above and below the visible area.
    ImGui::SetScrollY(stress.Content, stress.Content->ScrollMax.y * 0.5f);
    ui.MoveMouse(ImVec2(200, 300));
    for (int i = 0; i < 120; i++)
        frame();

    // Only the frames inside this call are timed and have their allocations counted; everything
    // before it is setup.
    TimeFramesCountingAllocations(state, frame);
    // The final scroll offset is recorded so the kit and library runs can be checked for ending in
    // the same place.
    state.counters["scroll_y"] = stress.Content->Scroll.y;
}

void BM_KitWindowStress(benchmark::State& state)
{
    RunFrames(state, [](Stress& s) { s.DrawKit(); });
}

void BM_StockWindowStress(benchmark::State& state)
{
    RunFrames(state, [](Stress& s) { s.DrawStock(); });
}

// Both variants are registered in one binary and report in microseconds.
BENCHMARK(BM_KitWindowStress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockWindowStress)->Unit(benchmark::kMicrosecond);

}  // namespace
