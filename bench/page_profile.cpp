// Runs steady frames of one page, the kit's or the library-widget version,
// for a profiler: the frames measured are those inside ProfiledFrames. With
//   valgrind --tool=callgrind --toggle-collect='*ProfiledFrames*'
// before `build/native/bench/corvane_page_profile kit 0 100`, callgrind counts
// the instructions of 100 frames of page 0 (an index of the page table).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "page_frames.h"

namespace {

constexpr int kWarmUpFrames = 10;

template <class Draw>
void Frame(HeadlessUi& ui, Draw& draw)
{
    ui.BeginFrame();
    draw();
    ui.EndFrame();
}

template <class Draw>
[[gnu::noinline]] void ProfiledFrames(HeadlessUi& ui, Draw& draw, int count)
{
    for (int i = 0; i < count; i++)
        Frame(ui, draw);
}

template <class Draw>
void Run(Draw draw, int count)
{
    HeadlessUi ui(ImVec2(1280, 800));
    page_frames::PreparePageFrames(ui);
    for (int i = 0; i < kWarmUpFrames; i++)
        Frame(ui, draw);
    ProfiledFrames(ui, draw, count);
}

}  // namespace

int main(int argc, char** argv)
{
    const int index = argc > 2 ? std::atoi(argv[2]) : -1;
    const int count = argc > 3 ? std::atoi(argv[3]) : 100;
    if (argc < 3 || (std::strcmp(argv[1], "kit") != 0 && std::strcmp(argv[1], "stock") != 0) || index < 0 ||
        index >= static_cast<int>(PageTable().size()) || count < 1) {
        std::fprintf(stderr, "usage: %s kit|stock PAGE-INDEX [FRAMES]\n", argv[0]);
        return 2;
    }
    const Page& page = PageTable()[static_cast<size_t>(index)];
    if (std::strcmp(argv[1], "kit") == 0) {
        PageScene scene;
        scene.Section = page.Section;
        scene.PageId = page.PageId;
        Run([&] { scene.Draw(); }, count);
    } else {
        page_frames::StockPage stock;
        stock.PageData = &page;
        Run([&] { stock.Draw(); }, count);
    }
    return 0;
}
