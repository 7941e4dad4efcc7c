// One frame of each page in the content area of a kit window, against the
// same page drawn with the library's own widgets (a checkbox per switch, a
// button per button, a child per card) in a library window, in one run.
#include <string>

#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "element_registry.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "kit_style.h"
#include "page_table.h"
#include "settings_catalogue.h"
#include "support/headless_ui.h"
#include "support/page_scene.h"
#include "support/program_state.h"

namespace {

constexpr int kWarmUpFrames = 10;
constexpr float kGap = 12;       // the content's padding and spacing
constexpr float kRowHeight = 15;  // a switch row; buttons are 30
constexpr float kCardPadding = 15;

// The same page with the library's widgets, laid out as the kit lays it out.
struct StockPage {
    const Page* PageData = nullptr;
    bool Values[64] = {};

    void Draw()
    {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(PageScene::kSize);
        ImGui::Begin("stock host", nullptr, kMainWindowFlags | ImGuiWindowFlags_NoMove);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(kGap, kGap));
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(kGap, kGap));
        ImGui::BeginChild("content", ImVec2(0, 0), ImGuiChildFlags_AlwaysUseWindowPadding);
        const float card_width = (ImGui::GetContentRegionAvail().x - kGap) * 0.5f;
        int value = 0;
        for (int column = 0; column < 2; column++) {
            const std::span<const PageCard> cards = PageData->Columns[column];
            if (cards.empty())
                break;
            if (column == 1)
                ImGui::SameLine();
            ImGui::BeginGroup();
            for (const PageCard& card : cards) {
                float height = 2 * kCardPadding - kCardPadding;
                for (const PageRow& row : card.Rows)
                    height += (row.Kind == PageRow_Button ? 2 * kRowHeight : kRowHeight) + kCardPadding;
                ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(kCardPadding, kCardPadding));
                ImGui::BeginChild(card.Title, ImVec2(card_width, height), ImGuiChildFlags_AlwaysUseWindowPadding,
                                  ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
                ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(kCardPadding, kCardPadding));
                for (const PageRow& row : card.Rows) {
                    const char* label = PageRowLabel(row, false);
                    if (row.Kind == PageRow_Button)
                        ImGui::Button(label, ImVec2(-FLT_MIN, 2 * kRowHeight));
                    else
                        ImGui::Checkbox(label, &Values[value++]);
                }
                ImGui::PopStyleVar();
                ImGui::EndChild();
                ImGui::PopStyleVar();
            }
            ImGui::EndGroup();
        }
        ImGui::EndChild();
        ImGui::PopStyleVar(2);
        ImGui::End();
    }
};

// Steady frames of `draw` with the mouse resting on the page's first row.
template <class Draw>
void MeasurePage(benchmark::State& state, Draw draw)
{
    ResetProgramState();
    HeadlessUi ui(ImVec2(1280, 800));
    ApplyStyleScale();
    RegisterElements(*gElementRegistry);
    ui.MoveMouse(ImVec2(60, 34));
    const auto frame = [&] {
        ui.BeginFrame();
        draw();
        ui.EndFrame();
    };
    for (int i = 0; i < kWarmUpFrames; i++)
        frame();
    TimeFramesCountingAllocations(state, frame);
}

const Page& PageOf(const benchmark::State& state)
{
    return PageTable()[static_cast<size_t>(state.range(0))];
}

void SetPageLabel(benchmark::State& state)
{
    const Page& page = PageOf(state);
    state.SetLabel(std::to_string(page.Section) + "/" + std::to_string(page.PageId));
}

void BM_KitPage(benchmark::State& state)
{
    PageScene scene;
    scene.Section = PageOf(state).Section;
    scene.PageId = PageOf(state).PageId;
    MeasurePage(state, [&] { scene.Draw(); });
    SetPageLabel(state);
}

void BM_StockPage(benchmark::State& state)
{
    StockPage stock;
    stock.PageData = &PageOf(state);
    MeasurePage(state, [&] { stock.Draw(); });
    SetPageLabel(state);
}

void EveryPage(benchmark::internal::Benchmark* bench)
{
    for (int page = 0; page < static_cast<int>(PageTable().size()); page++)
        bench->Arg(page);
}

BENCHMARK(BM_KitPage)->Apply(EveryPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockPage)->Apply(EveryPage)->Unit(benchmark::kMicrosecond);

}  // namespace
