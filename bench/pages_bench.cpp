// One frame of each page in the content area of a kit window, against the
// same page drawn with the library's own widgets (a checkbox per switch, a
// button per button, a child per card) in a library window, in one run.
#include <string>

#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "page_frames.h"

namespace {

using page_frames::StockPage;

constexpr int kWarmUpFrames = 10;

// Steady frames of `draw` with the mouse resting on the page's first row.
template <class Draw>
void MeasurePage(benchmark::State& state, Draw draw)
{
    HeadlessUi ui(ImVec2(1280, 800));
    page_frames::PreparePageFrames(ui);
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
