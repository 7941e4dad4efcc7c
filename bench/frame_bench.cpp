// One headless frame of the program's interface, and of the library's demo
// window as the reference, with the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "imgui.h"
#include "main_window.h"
#include "support/headless_ui.h"
#include "support/program_state.h"

namespace {

// Enough frames for the atlas rebuild after the first frame's font requests
// and for the library's per-window buffers to reach their steady size.
constexpr int kWarmUpFrames = 10;

void MeasureFrames(benchmark::State& state, void (*body)())
{
    ResetProgramState();
    HeadlessUi ui;
    const auto frame = [&] {
        ui.BeginFrame();
        body();
        ui.EndFrame();
    };
    for (int i = 0; i < kWarmUpFrames; i++)
        frame();

    TimeFramesCountingAllocations(state, frame);
}

void BM_RenderMainWindow(benchmark::State& state)
{
    MeasureFrames(state, RenderMainWindow);
}

void BM_DemoWindow(benchmark::State& state)
{
    MeasureFrames(state, [] { ImGui::ShowDemoWindow(); });
}

BENCHMARK(BM_RenderMainWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
