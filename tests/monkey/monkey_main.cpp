// A seeded random-input run over the whole interface: every frame feeds
// arbitrary mouse, keyboard, text, clipboard, frame-time and display-size
// input, draws the interface as the program's frame pass does, and checks
// what must hold. A failure prints the seed, the frame, the last input
// events and the command that replays it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

#include "element_registry.h"
#include "font_atlas.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "key_releases.h"
#include "main_window.h"
#include "monkey_checks.h"
#include "monkey_heap.h"
#include "monkey_input.h"
#include "popup_names.h"
#include "search_state.h"
#include "support/headless_ui.h"
#include "support/program_state.h"
#include "ui_state.h"
#include "widget_anim_map.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr ImVec2 kDisplay{1280, 800};

struct Options {
    uint64_t Seed = 1;
    int Frames = 10000;
    int Warmup = -1;  // frames before the heap figures are taken; default a fifth of the run
    int TraceFrom = -1;
    bool Quiet = false;
    int BreakAt = -1;  // a frame at which to break something on purpose
    std::string BreakKind;
};

struct RunState {
    Options Opts;
    int Frame = -1;
    MonkeyInput* Input = nullptr;
    bool Reported = false;
};

RunState gRun;

void PrintReproduction(FILE* out)
{
    char exe[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0)
        std::strcpy(exe, "corvane_monkey");
    std::fprintf(out, "reproduce: %s --seed %llu --frames %d --trace-from %d", exe,
                 static_cast<unsigned long long>(gRun.Opts.Seed), gRun.Frame + 1, std::max(0, gRun.Frame - 30));
    if (gRun.Opts.BreakAt >= 0)
        std::fprintf(out, " --break %s %d", gRun.Opts.BreakKind.c_str(), gRun.Opts.BreakAt);
    std::fprintf(out, "\n");
}

void ReportFailure(const char* what)
{
    if (gRun.Reported)
        return;
    gRun.Reported = true;
    std::fflush(stdout);
    std::fprintf(stderr, "\nmonkey: seed %llu failed at frame %d: %s\n", static_cast<unsigned long long>(gRun.Opts.Seed),
                 gRun.Frame, what);
    if (gRun.Input != nullptr) {
        std::fprintf(stderr, "last input events:\n");
        gRun.Input->PrintRecent(stderr, 24);
    }
    PrintReproduction(stderr);
    std::fflush(stderr);
}

// Ends with the status a shell gives an abort, without the signal itself,
// so a test runner reads the report as the run's outcome.
void OnAbort(int)
{
    ReportFailure("aborted (an assertion or a sanitizer, see above)");
    std::_Exit(128 + SIGABRT);
}

#if defined(__SANITIZE_ADDRESS__)
void OnSanitizerDeath()
{
    ReportFailure("a sanitizer stopped the run (see above)");
}
#endif

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The undefined-behaviour checker keeps its own death callbacks: it aborts
// instead, which OnAbort reports. The environment's options still come after.
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1:abort_on_error=1";
}
#endif

namespace {

[[noreturn]] void Fail(const char* what)
{
    ReportFailure(what);
    std::exit(1);
}

const char* ClipboardText(void* user_data)
{
    return static_cast<MonkeyInput*>(user_data)->Clipboard.c_str();
}

void SetClipboardText(void* user_data, const char* text)
{
    static_cast<MonkeyInput*>(user_data)->Clipboard = text;
}

Options ParseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--seed" && has_value)
            o.Seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--frames" && has_value)
            o.Frames = std::atoi(argv[++i]);
        else if (arg == "--warmup" && has_value)
            o.Warmup = std::atoi(argv[++i]);
        else if (arg == "--trace-from" && has_value)
            o.TraceFrom = std::atoi(argv[++i]);
        else if (arg == "--quiet")
            o.Quiet = true;
        else if (arg == "--break" && i + 2 < argc) {
            o.BreakKind = argv[++i];
            o.BreakAt = std::atoi(argv[++i]);
        }
        else {
            std::fprintf(stderr,
                         "usage: %s [--seed N] [--frames N] [--warmup N] [--trace-from FRAME] [--quiet]\n"
                         "          [--break value|assert|cast|memory FRAME]\n"
                         "Runs the interface for N frames of input drawn from the seed; --trace-from prints\n"
                         "every input event and the state after every frame from that frame on. --break\n"
                         "puts a fault of that kind into the given frame, to show how a failure reads.\n",
                         argv[0]);
            std::exit(2);
        }
    }
    if (o.Warmup < 0)
        o.Warmup = o.Frames / 5;
    return o;
}

struct Figures {
    uint64_t HeapBytes = 0;
    int64_t LibraryBlocks = 0;
    size_t AnimRecords = 0;
    int Windows = 0;
};

// Ceilings far above what the whole interface needs (a long run settles
// near 280 animation records, 45 windows, 1,450 library blocks, most of
// them the widgets' kept shapes, and 3 MB): what grows with every frame or
// every click passes them in a long run.
constexpr size_t kMostAnimRecords = 1000;
constexpr int kMostWindows = 100;
constexpr int64_t kMostLibraryBlocks = 6000;
constexpr uint64_t kMostHeapBytes = 32u << 20;

Figures TakeFigures();

const char* CheckBounded(const Figures& f)
{
    static char message[160];
    if (f.AnimRecords <= kMostAnimRecords && f.Windows <= kMostWindows && f.LibraryBlocks <= kMostLibraryBlocks &&
        f.HeapBytes <= kMostHeapBytes)
        return nullptr;
    std::snprintf(message, sizeof(message),
                  "unbounded growth: %zu animation records, %d windows, %lld library blocks, %llu heap bytes",
                  f.AnimRecords, f.Windows, static_cast<long long>(f.LibraryBlocks),
                  static_cast<unsigned long long>(f.HeapBytes));
    return message;
}

Figures TakeFigures()
{
    return Figures{HeapBytesInUse(), LibraryBlocksInUse(), gWidgetAnimMap->Records.size(), GImGui->Windows.Size};
}

// A fault of each kind the run must catch: a value out of its limits, a
// failed assertion, a float out of an integer's range, a write past a block.
void BreakSomething(const std::string& kind)
{
    if (kind == "value") {
        std::get<SliderFloatElement>(gElementRegistry->Elements.at("Animation Speed")).Value = 5;
    } else if (kind == "assert") {
        IM_ASSERT(kind.empty() && "broken on purpose");
    } else if (kind == "cast") {
        volatile float huge = 1e30f;
        volatile int cast = static_cast<int>(huge);
        (void)cast;
    } else if (kind == "memory") {
        char* bytes = new char[4];
        volatile int past = 4;
        bytes[past] = 0;
        delete[] bytes;
    }
}

// One pass of the frame loop without the Win32 and Direct3D parts: the
// atlas rebuilt when the font cache asked, then the library's frame around
// RenderMainWindow.
void RunFrame(const MonkeyRegistryShape* shape)
{
    if (gUiState->Kit.FontsDirty)
        RebuildFontAtlas();
    BringKeyReleasesForward();
    ImGui::NewFrame();
    RenderMainWindow();
    if (const char* broken = CheckFrameStacks())
        Fail(broken);
    ImGui::EndFrame();
    ImGui::Render();
    if (shape != nullptr)
        if (const char* broken = CheckProgramState(*shape))
            Fail(broken);
    if (const char* broken = CheckDrawData(*ImGui::GetDrawData()))
        Fail(broken);
}

// How much of the interface the run reached: frames on each page, with the
// search overlay open, with a dropdown list or the text field in use, and
// the values the input changed.
struct Coverage {
    uint64_t PageFrames[8][16] = {};
    uint64_t SearchOpenFrames = 0;
    uint64_t DropdownFrames = 0;
    uint64_t ColorEditorFrames = 0;
    uint64_t EditingFrames = 0;
    int MostVertices = 0;  // in one draw list
    uint64_t Changes[8] = {};  // by element kind
    std::vector<double> Last;
};

void Fingerprint(const ElementRegistry& registry, std::vector<double>& out)
{
    out.clear();
    for (const ElementRef& ref : registry.Order) {
        const Element& e = registry.Elements.at(ref.Name);
        if (const auto* b = std::get_if<BoolElement>(&e))
            out.push_back(b->Value);
        else if (const auto* f = std::get_if<SliderFloatElement>(&e))
            out.push_back(f->Value);
        else if (const auto* c = std::get_if<ComboElement>(&e))
            out.push_back(c->Selected);
        else if (const auto* k = std::get_if<ColorElement>(&e))
            out.push_back(k->Color.x + 2 * k->Color.y + 4 * k->Color.z + 8 * k->Color.w);
        else
            out.push_back(0);
    }
}

void Observe(Coverage& c)
{
    const UiState& ui = *gUiState;
    c.PageFrames[ui.DisplayedSection & 7][ui.DisplayedPage[ui.DisplayedSection] & 15]++;
    c.SearchOpenFrames += gSearchState->Open;
    const ImGuiContext& g = *GImGui;
    bool dropdown = false, editor = false;
    for (const ImGuiWindow* w : g.Windows) {
        dropdown |= w->Active && std::strstr(w->Name, kDropdownPopupName) != nullptr;
        editor |= w->Active && std::strstr(w->Name, kColorEditPopupName) != nullptr;
    }
    c.DropdownFrames += dropdown;
    c.ColorEditorFrames += editor;
    for (const ImDrawList* list : ImGui::GetDrawData()->CmdLists)
        c.MostVertices = std::max(c.MostVertices, list->VtxBuffer.Size);
    c.EditingFrames += g.ActiveId != 0 && g.ActiveId == g.InputTextState.ID;
    std::vector<double> now;
    Fingerprint(*gElementRegistry, now);
    if (c.Last.size() == now.size())
        for (size_t i = 0; i < now.size(); i++)
            if (now[i] != c.Last[i])
                c.Changes[gElementRegistry->Order[i].Type & 7]++;
    c.Last.swap(now);
}

void PrintCoverage(const Coverage& c)
{
    std::printf("  pages (section/page: frames):");
    for (int k = 0; k < 8; k++)
        for (int p = 0; p < 16; p++)
            if (c.PageFrames[k][p] != 0)
                std::printf(" %d/%d:%llu", k, p, static_cast<unsigned long long>(c.PageFrames[k][p]));
    std::printf("\n  frames with the search open %llu, a dropdown list %llu, the colour editor %llu, a text field editing %llu;"
                " changes: switches %llu, sliders %llu, dropdowns %llu, colours %llu; most vertices in a draw list %d\n",
                static_cast<unsigned long long>(c.SearchOpenFrames), static_cast<unsigned long long>(c.DropdownFrames),
                static_cast<unsigned long long>(c.ColorEditorFrames), static_cast<unsigned long long>(c.EditingFrames),
                static_cast<unsigned long long>(c.Changes[ElementType_Bool]),
                static_cast<unsigned long long>(c.Changes[ElementType_SliderFloat]),
                static_cast<unsigned long long>(c.Changes[ElementType_Combo]),
                static_cast<unsigned long long>(c.Changes[ElementType_Color]), c.MostVertices);
}

// One line of what a traced frame left: navigation, search, the main
// window, what the mouse is over and what is active.
void PrintFrameState(int frame)
{
    const UiState& ui = *gUiState;
    const ImGuiContext& g = *GImGui;
    const ImGuiWindow* main = ImGui::FindWindowByName("Corvane Optimizer");
    std::printf("  after frame %d: section %d (shown %d) page %d, search %s \"%s\", window at (%g, %g), over %s, "
                "active %08X\n",
                frame, ui.Sections.Selected, ui.DisplayedSection, ui.DisplayedPage[ui.DisplayedSection],
                gSearchState->Open ? "open" : "closed", gSearchState->Query.c_str(), main ? main->Pos.x : 0,
                main ? main->Pos.y : 0, g.HoveredWindow ? g.HoveredWindow->Name : "nothing", g.ActiveId);
}

double PerHundredThousand(double growth, int frames)
{
    return frames > 0 ? growth * 100000.0 / frames : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    gRun.Opts = ParseOptions(argc, argv);
    const Options& opts = gRun.Opts;
    std::signal(SIGABRT, OnAbort);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(OnSanitizerDeath);
#endif

    CountLibraryAllocations();
    ResetProgramState();
    MonkeyInput input(opts.Seed);
    gRun.Input = &input;
    HeadlessUi ui(kDisplay);
    ImGuiIO& io = ImGui::GetIO();
    // What the Win32 and Direct3D 9 back ends declare.
    io.BackendFlags |= ImGuiBackendFlags_HasMouseCursors | ImGuiBackendFlags_HasSetMousePos |
                       ImGuiBackendFlags_RendererHasVtxOffset;
    io.GetClipboardTextFn = ClipboardText;
    io.SetClipboardTextFn = SetClipboardText;
    io.ClipboardUserData = &input;

    MonkeyRegistryShape shape;
    Figures warm;
    Coverage coverage;
    for (gRun.Frame = 0; gRun.Frame < opts.Frames; gRun.Frame++) {
        const int frame = gRun.Frame;
        input.Trace = opts.TraceFrom >= 0 && frame >= opts.TraceFrom;
        input.Feed(frame);
        if (frame == opts.BreakAt)
            BreakSomething(opts.BreakKind);
        RunFrame(frame == 0 ? nullptr : &shape);
        if (frame == 0) {
            TakeRegistryShape(shape);
            for (const ElementRef& ref : gElementRegistry->Order) {
                input.Names.push_back(ref.Name);
                if (ref.Type != ElementType_Bool)
                    input.OtherNames.push_back(ref.Name);
            }
        }
        Observe(coverage);
        if (input.Trace)
            PrintFrameState(frame);
        if (frame == opts.Warmup)
            warm = TakeFigures();
        if (frame % 1000 == 999)
            if (const char* broken = CheckBounded(TakeFigures()))
                Fail(broken);
        if (!opts.Quiet && frame > 0 && frame % 100000 == 0) {
            const Figures now = TakeFigures();
            std::printf("seed %llu frame %d: heap %llu bytes, library blocks %lld, anim records %zu, windows %d\n",
                        static_cast<unsigned long long>(opts.Seed), frame,
                        static_cast<unsigned long long>(now.HeapBytes), static_cast<long long>(now.LibraryBlocks),
                        now.AnimRecords, now.Windows);
            std::fflush(stdout);
        }
    }
    gRun.Frame = opts.Frames - 1;

    const Figures end = TakeFigures();
    const int measured = opts.Frames - 1 - opts.Warmup;
    const MonkeyInputFigures& f = input.Figures;
    std::printf(
        "monkey seed %llu: %d frames clean; %llu events, %llu frames with input, %llu sequences, %llu aimed moves (%llu at "
        "windows not shown)\n"
        "  after warm-up (frame %d) -> end: heap %llu -> %llu bytes (%+.0f per 100k frames), library blocks %lld -> %lld, "
        "anim records %zu -> %zu, windows %d -> %d\n",
        static_cast<unsigned long long>(opts.Seed), opts.Frames, static_cast<unsigned long long>(f.Events),
        static_cast<unsigned long long>(f.BusyFrames), static_cast<unsigned long long>(f.Sequences),
        static_cast<unsigned long long>(f.AimedMoves), static_cast<unsigned long long>(f.MissedAims), opts.Warmup,
        static_cast<unsigned long long>(warm.HeapBytes), static_cast<unsigned long long>(end.HeapBytes),
        PerHundredThousand(static_cast<double>(end.HeapBytes) - static_cast<double>(warm.HeapBytes), measured),
        static_cast<long long>(warm.LibraryBlocks), static_cast<long long>(end.LibraryBlocks), warm.AnimRecords,
        end.AnimRecords, warm.Windows, end.Windows);
    PrintCoverage(coverage);
    return 0;
}
