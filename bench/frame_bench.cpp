// One headless frame of the program's interface, and of the library's demo
// window as the reference, with the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "bench/alloc_counter.h"
#include "imgui.h"
#include "tests/support/headless_ui.h"
#include "tests/support/program_state.h"

// Enough frames for the atlas rebuild after the first frame's font requests
// and for the library's per-window buffers to reach their steady size.
constexpr int kWarmUpFrames = 10;

static void Frame(HeadlessUi& ui, void (*body)())
{
    ui.BeginFrame();
    body();
    ui.EndFrame();
}

static void MeasureFrames(benchmark::State& state, void (*body)())
{
    static const bool counting = (CountLibraryAllocations(), true);
    (void)counting;
    ResetProgramState();
    HeadlessUi ui;
    for (int i = 0; i < kWarmUpFrames; i++)
        Frame(ui, body);

    const AllocCounts before = CurrentAllocCounts();
    for (auto _ : state)
        Frame(ui, body);
    const AllocCounts after = CurrentAllocCounts();

    using benchmark::Counter;
    const auto per_frame = [](uint64_t count) { return Counter(static_cast<double>(count), Counter::kAvgIterations); };
    state.counters["new_per_frame"] = per_frame(after.OperatorNew - before.OperatorNew);
    state.counters["imgui_alloc_per_frame"] = per_frame(after.Library - before.Library);
}

static void BM_RenderMainWindow(benchmark::State& state)
{
    MeasureFrames(state, RenderMainWindow);
}
BENCHMARK(BM_RenderMainWindow)->Unit(benchmark::kMicrosecond);

static void ShowDemo()
{
    ImGui::ShowDemoWindow();
}

static void BM_DemoWindow(benchmark::State& state)
{
    MeasureFrames(state, ShowDemo);
}
BENCHMARK(BM_DemoWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
