// One frame of the whole interface on every page, and with the search
// overlay open on a query that lists nearly every setting (also with the
// colour editor open), against a frame of the same widgets from the library
// laid out alike (interface_frames.h), in one run; with the heap allocations
// of a steady frame.
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "interface_frames.h"

namespace {

using interface_frames::InterfaceFrames;
using interface_frames::Scene;

constexpr int kWarmUpFrames = 30;

const Page& PageOf(const benchmark::State& state)
{
    return PageTable()[static_cast<size_t>(state.range(0))];
}

// Steady frames of the scene, labelled with its page when it has one.
void Measure(benchmark::State& state, Scene kind, bool kit)
{
    const Page* page = kind == Scene::Shell ? nullptr : &PageOf(state);
    InterfaceFrames scene(kind, kit, page);
    HeadlessUi ui(ImVec2(1280, 800));
    const auto frame = [&] {
        ui.BeginFrame();
        scene.Draw();
        ui.EndFrame();
    };
    if (!scene.Prepare(ui, frame))
        return state.SkipWithError("no colour editor in the search panel");
    for (int i = 0; i < kWarmUpFrames; i++)
        frame();
    TimeFramesCountingAllocations(state, frame);
    int windows = 0;
    for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
        windows += w->WasActive && std::strncmp(w->Name, "Debug##", 7) != 0 ? 1 : 0;
    state.counters["windows"] = windows;
    // What the frame hands to the renderer: the kit's rounded shapes are
    // finer than the library's, so copying its output costs more.
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
    state.counters["indices"] = ImGui::GetDrawData()->TotalIdxCount;
    if (page != nullptr)
        state.SetLabel(std::to_string(page->Section) + "/" + std::to_string(page->PageId) +
                       (kind == Scene::Page ? "" : " search"));
}

void BM_InterfaceShell(benchmark::State& state) { Measure(state, Scene::Shell, true); }
void BM_StockInterfaceShell(benchmark::State& state) { Measure(state, Scene::Shell, false); }
void BM_Interface(benchmark::State& state) { Measure(state, Scene::Page, true); }
void BM_StockInterface(benchmark::State& state) { Measure(state, Scene::Page, false); }
void BM_InterfaceSearch(benchmark::State& state) { Measure(state, Scene::Search, true); }
void BM_StockInterfaceSearch(benchmark::State& state) { Measure(state, Scene::Search, false); }
void BM_InterfaceSearchColorEditor(benchmark::State& state) { Measure(state, Scene::SearchColorEditor, true); }
void BM_StockInterfaceSearchColorEditor(benchmark::State& state) { Measure(state, Scene::SearchColorEditor, false); }

void EveryPage(benchmark::internal::Benchmark* bench)
{
    for (int page = 0; page < static_cast<int>(PageTable().size()); page++)
        bench->Arg(page);
}

BENCHMARK(BM_InterfaceShell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockInterfaceShell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Interface)->Apply(EveryPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockInterface)->Apply(EveryPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InterfaceSearch)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockInterfaceSearch)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InterfaceSearchColorEditor)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockInterfaceSearchColorEditor)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
