// One frame with an active text field holding 120 characters: the kit's
// field against the library's own text input in the same binary, idle and
// while typing (a character, then Backspace down and up), with the heap
// allocations of each frame.
#include <cstring>

#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "imgui.h"
#include "support/headless_ui.h"
#include "support/program_state.h"
#include "text_field.h"

namespace {

constexpr ImVec2 kWindowPos{40, 40};
constexpr float kFieldWidth = 400;

struct Field {
    char Buf[128] = {};
    bool Kit = true;

    Field(bool kit) : Kit(kit)
    {
        std::memset(Buf, 'a', 120);
        for (int i = 0; i < 120; i += 6)
            Buf[i] = ' ';  // words, so the text is not one glyph repeated
    }

    void Draw()
    {
        BeginTestWindow("bench", kWindowPos, ImVec2(600, 200));
        if (Kit) {
            TextField("Search", Buf, sizeof Buf, kFieldWidth);
        } else {
            ImGui::SetNextItemWidth(kFieldWidth);
            ImGui::InputText("Search", Buf, sizeof Buf);
        }
        ImGui::End();
    }
};

void MeasureActiveField(benchmark::State& state, bool kit, bool typing)
{
    ResetProgramState();
    HeadlessUi ui;
    Field field(kit);
    const auto frame = [&] { ui.Frame([&] { field.Draw(); }); };
    for (int i = 0; i < 5; i++)
        frame();
    // A click in the field's middle makes it active.
    ui.MoveMouse(ImVec2(kWindowPos.x + 100, kWindowPos.y + 10));
    ui.MouseButton(ImGuiMouseButton_Left, true);
    frame();
    ui.MouseButton(ImGuiMouseButton_Left, false);
    for (int i = 0; i < 60; i++)
        frame();

    // One input event a frame, so the library's queue never trickles behind.
    int n = 0;
    const auto typing_frame = [&] {
        switch (n++ % 3) {
        case 0: ImGui::GetIO().AddInputCharacter('x'); break;
        case 1: ui.Key(ImGuiKey_Backspace, true); break;
        default: ui.Key(ImGuiKey_Backspace, false); break;
        }
        frame();
    };
    for (int i = 0; i < 60; i++)
        typing ? typing_frame() : frame();
    if (!typing && ImGui::GetActiveID() == 0)
        state.SkipWithError("the field is not active");
    if (typing)
        TimeFramesCountingAllocations(state, typing_frame);
    else
        TimeFramesCountingAllocations(state, frame);
    state.counters["text_bytes"] = static_cast<double>(std::strlen(field.Buf));
}

void BM_KitTextFieldActive(benchmark::State& state)
{
    MeasureActiveField(state, true, false);
}

void BM_StockInputTextActive(benchmark::State& state)
{
    MeasureActiveField(state, false, false);
}

void BM_KitTextFieldTyping(benchmark::State& state)
{
    MeasureActiveField(state, true, true);
}

void BM_StockInputTextTyping(benchmark::State& state)
{
    MeasureActiveField(state, false, true);
}

BENCHMARK(BM_KitTextFieldActive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockInputTextActive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KitTextFieldTyping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockInputTextTyping)->Unit(benchmark::kMicrosecond);

}  // namespace
