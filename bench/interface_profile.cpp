// Runs steady frames of one interface scene, the program's or the
// library-widget version, for a profiler: the frames measured are those
// inside ProfiledFrames. With
//   valgrind --tool=callgrind --toggle-collect='*ProfiledFrames*'
// before `build/native/bench/corvane_interface_profile kit search 0 100`,
// callgrind counts the instructions of 100 frames of the search overlay over
// page 0 (an index of the page table). Scenes: shell, page, search, editor
// (the search overlay with the colour editor open), sliders (the sliders and
// dropdowns bench's rows; no page index). Prints the last frame's draw data
// size: the kit's shapes are finer than the library's, so it hands over more.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "interface_frames.h"
#include "kit_style.h"
#include "slider_rows.h"

namespace {

constexpr int kWarmUpFrames = 300;  // eased layouts (scrollbar room, knobs) settle to the bit

// The frames, then how much they hand to the renderer (the last one's).
template <class Draw>
[[gnu::noinline]] void ProfiledFrames(HeadlessUi& ui, Draw& draw, int count)
{
    for (int i = 0; i < count; i++)
        ui.Frame(draw);
}

void ReportDrawData()
{
    const ImDrawData* data = ImGui::GetDrawData();
    std::printf("lists %d vertices %d indices %d\n", data->CmdListsCount, data->TotalVtxCount, data->TotalIdxCount);
}

template <class Draw>
void Warm(HeadlessUi& ui, Draw& draw)
{
    for (int i = 0; i < kWarmUpFrames; i++)
        ui.Frame(draw);
}

int Usage(const char* program)
{
    std::fprintf(stderr, "usage: %s kit|stock shell|page|search|editor|sliders [PAGE-INDEX] [FRAMES]\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (std::strcmp(argv[1], "kit") != 0 && std::strcmp(argv[1], "stock") != 0))
        return Usage(argv[0]);
    const bool kit = std::strcmp(argv[1], "kit") == 0;
    const char* scene_name = argv[2];
    const bool sliders = std::strcmp(scene_name, "sliders") == 0;
    const int index = !sliders && argc > 3 ? std::atoi(argv[3]) : 0;
    const int count = argc > (sliders ? 3 : 4) ? std::atoi(argv[sliders ? 3 : 4]) : 100;
    if (index < 0 || index >= static_cast<int>(PageTable().size()) || count < 1)
        return Usage(argv[0]);

    if (sliders) {
        ResetProgramState();
        HeadlessUi ui(ImVec2(1280, 1500));
        ApplyStyleScale();
        slider_rows::Rows rows;
        std::function<void()> draw = [&] {
            if (kit)
                rows.DrawKit();
            else
                rows.DrawStock();
        };
        slider_rows::OpenFirstDropdown(ui, [&] { ui.Frame(draw); });
        Warm(ui, draw);
        ProfiledFrames(ui, draw, count);
        ReportDrawData();
        return 0;
    }

    using interface_frames::Scene;
    Scene kind;
    if (std::strcmp(scene_name, "shell") == 0)
        kind = Scene::Shell;
    else if (std::strcmp(scene_name, "page") == 0)
        kind = Scene::Page;
    else if (std::strcmp(scene_name, "search") == 0)
        kind = Scene::Search;
    else if (std::strcmp(scene_name, "editor") == 0)
        kind = Scene::SearchColorEditor;
    else
        return Usage(argv[0]);
    interface_frames::InterfaceFrames scene(kind, kit, &PageTable()[static_cast<size_t>(index)]);
    HeadlessUi ui(ImVec2(1280, 800));
    std::function<void()> draw = [&] { scene.Draw(); };
    if (!scene.Prepare(ui, [&] { ui.Frame(draw); })) {
        std::fprintf(stderr, "no colour editor in the search panel\n");
        return 1;
    }
    Warm(ui, draw);
    ProfiledFrames(ui, draw, count);
    ReportDrawData();
    return 0;
}
