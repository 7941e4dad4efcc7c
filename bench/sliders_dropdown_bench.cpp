// The kit's sliders and dropdowns against the same count of the library's
// sliders and combos, in one window each, with the first dropdown (combo)
// held open: time and heap allocations per steady frame.
#include <cstring>

#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "kit_style.h"
#include "slider_rows.h"
#include "support/program_state.h"

namespace {

using slider_rows::Rows;

template <class Draw>
void RunFrames(benchmark::State& state, Draw draw)
{
    ResetProgramState();
    HeadlessUi ui(ImVec2(1280, 1500));
    ApplyStyleScale();
    Rows rows;
    auto frame = [&] { ui.Frame([&] { draw(rows); }); };
    slider_rows::OpenFirstDropdown(ui, frame);

    TimeFramesCountingAllocations(state, frame);
    // 2 when the list (combo popup) is up beside the rows' window.
    int drawn = 0;
    for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
        drawn += w->WasActive && std::strncmp(w->Name, "Debug##", 7) != 0 ? 1 : 0;
    state.counters["windows"] = drawn;
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
    state.counters["indices"] = ImGui::GetDrawData()->TotalIdxCount;
}

void BM_KitSlidersAndDropdowns(benchmark::State& state)
{
    RunFrames(state, [](Rows& rows) { rows.DrawKit(); });
}

void BM_StockSlidersAndCombos(benchmark::State& state)
{
    RunFrames(state, [](Rows& rows) { rows.DrawStock(); });
}

BENCHMARK(BM_KitSlidersAndDropdowns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockSlidersAndCombos)->Unit(benchmark::kMicrosecond);

}  // namespace
