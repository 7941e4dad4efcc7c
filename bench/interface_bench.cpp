// One frame of the whole interface on every page, and with the search
// overlay open on a query that lists nearly every setting (also with the
// colour editor open), against a frame of the same widgets from the library
// (a button per tab, a selectable or tree node per tree row, a text input for
// the search field, a child per card, a checkbox per switch, a button per
// button, a checkbox, slider, combo or colour edit per search result, the
// colour edit's picker open for the editor) laid out alike, in one run; with
// the heap allocations of a steady frame.
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "color_edit.h"
#include "element_registry.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "main_window.h"
#include "page_table.h"
#include "search_match.h"
#include "search_state.h"
#include "settings_catalogue.h"
#include "support/headless_ui.h"
#include "support/program_state.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

// Untimed frames run after prepare; TimeFramesCountingAllocations takes its starting count only
// after them, so their allocations are not in allocs/frame.
constexpr int kWarmUpFrames = 30;
// Matching folds case, so this one letter lists every name holding an e or E; "Show CPU Info" has
// neither and is left out.
constexpr const char* kBroadQuery = "e";

// The library's picture of the interface: the same windows and as many
// widgets, in the same places.
struct StockInterface {
    // Null in the shell benchmarks, where Content then draws no cards.
    const Page* PageData = nullptr;
    bool SearchOpen = false;
    // Checkbox values taken in drawing order modulo 64, so a page with more switches reuses slots.
    bool Values[64] = {};
    // The stock search field's text; ForEachSearchMatch reads it up to its terminating zero.
    char Input[128] = {};
    bool OpenPicker = false;  // opens the colour edit's picker in the next frame

    // Fixed pixel bands of the program's layout: a 60-pixel tab column, a sidebar ending at x 260
    // and a 60-pixel header band, each edged by a line on its last pixel (59 and 259).
    void Header(ImDrawList* dl, const ImVec2& p, const ImVec2& size)
    {
        const ImU32 fill = IM_COL32(16, 18, 24, 255);
        dl->AddRectFilled(ImVec2(p.x + 260, p.y + 60), p + size, IM_COL32(12, 14, 18, 255), 10,
                          ImDrawFlags_RoundCornersBottomRight);
        dl->AddRectFilled(p, ImVec2(p.x + 260, p.y + size.y), fill, 10, ImDrawFlags_RoundCornersLeft);
        dl->AddRectFilled(ImVec2(p.x + 260, p.y), ImVec2(p.x + size.x, p.y + 60), fill, 10,
                          ImDrawFlags_RoundCornersTopRight);
        const ImU32 line = IM_COL32(28, 32, 42, 255);
        dl->AddLine(ImVec2(p.x + 59, p.y), ImVec2(p.x + 59, p.y + size.y), line);
        dl->AddLine(ImVec2(p.x + 259, p.y), ImVec2(p.x + 259, p.y + size.y), line);
        dl->AddLine(ImVec2(p.x, p.y + 59), ImVec2(p.x + size.x, p.y + 59), line);
        // Labels and one outline at fixed offsets in the header band and the first column.
        const ImU32 text = IM_COL32_WHITE;
        dl->AddText(p + ImVec2(25, 20), text, "A");
        dl->AddText(p + ImVec2(275, 15), text, "K");
        dl->AddText(p + ImVec2(295, 13), text, "Section");
        dl->AddRect(p + ImVec2(280, 30), p + ImVec2(290, 40), line, 4, ImDrawFlags_RoundCornersBottomLeft);
        dl->AddText(p + ImVec2(300, 35), text, "K");
        dl->AddText(p + ImVec2(320, 35), text, "Group");
        dl->AddText(p + ImVec2(370, 35), text, "L");
        dl->AddText(p + ImVec2(390, 35), text, "Page");
    }

    void Tabs()
    {
        const UiState& ui = *gUiState;
        // Tabs begin below the 60-pixel header band; the zero height lets the child run to the
        // window's bottom.
        ImGui::SetCursorPosY(60);
        ImGui::BeginChild("sections", ImVec2(60, 0), ImGuiChildFlags_AlwaysUseWindowPadding,
                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar);
        for (const Section& section : ui.Sections.Items) {
            ImGui::Button(section.Icon.c_str(), ImVec2(40, 40));
            if (section.SeparatorBelow)
                ImGui::Separator();
        }
        ImGui::EndChild();
    }

    void Tree()
    {
        const UiState& ui = *gUiState;
        const Section& section = ui.Sections.Items[ui.DisplayedSection];
        ImGui::BeginChild("sub_sections", ImVec2(200, 0));
        ImGui::BeginChild("search", ImVec2(0, 60), ImGuiChildFlags_AlwaysUseWindowPadding,
                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar);
        // 170 wide, as the closed search box is in the overlay.
        ImGui::SetNextItemWidth(170);
        ImGui::InputText("##Search", Input, sizeof(Input));
        ImGui::EndChild();
        ImGui::BeginChild("tree", ImVec2(0, 0), ImGuiChildFlags_AlwaysUseWindowPadding,
                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar);
        ImGui::TextUnformatted(section.Name.c_str());
        // A fixed 200-pixel region holds the section's rows.
        ImGui::BeginChild("section", ImVec2(0, 200));
        for (const SubSection& row : section.SubSections) {
            if (row.HasChildren) {
                // Nodes start closed, so their children are not drawn and TreePop runs only for a
                // node that is open.
                if (ImGui::TreeNode(row.Name.c_str()))
                    ImGui::TreePop();
            } else {
                // Selected when the row's page id equals the page shown for the displayed section.
                ImGui::Selectable(row.Name.c_str(), row.PageId == ui.DisplayedPage[ui.DisplayedSection]);
            }
        }
        ImGui::EndChild();
        ImGui::EndChild();
        ImGui::EndChild();
    }

    void Content()
    {
        ImGui::SetCursorPos(ImVec2(260, 60));
        ImGui::BeginChild("content", ImVec2(0, 0), ImGuiChildFlags_AlwaysUseWindowPadding);
        // Two cards per row with a 12-pixel gap: 640 pixels available give two 314-pixel cards.
        const float card_width = (ImGui::GetContentRegionAvail().x - 12) * 0.5f;
        int value = 0;
        for (int column = 0; column < 2 && PageData != nullptr; column++) {
            const std::span<const PageCard> cards = PageData->Columns[column];
            // An empty first column also leaves the second undrawn.
            if (cards.empty())
                break;
            if (column == 1)
                ImGui::SameLine();
            ImGui::BeginGroup();
            for (const PageCard& card : cards) {
                // 15 pixels plus, per row, 30 for a button or 15 otherwise, plus 15: two switches
                // and a button give 15 + 30 + 30 + 45 = 120.
                float height = 15;
                for (const PageRow& row : card.Rows)
                    height += (row.Kind == PageRow_Button ? 30 : 15) + 15;
                ImGui::BeginChild(card.Title, ImVec2(card_width, height), ImGuiChildFlags_AlwaysUseWindowPadding,
                                  ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
                for (const PageRow& row : card.Rows) {
                    const char* label = PageRowLabel(row, false);
                    if (row.Kind == PageRow_Button)
                        ImGui::Button(label, ImVec2(-FLT_MIN, 30));
                    else
                        ImGui::Checkbox(label, &Values[value++ % 64]);
                }
                ImGui::EndChild();
            }
            ImGui::EndGroup();
        }
        ImGui::EndChild();
    }

    // Item getter for ImGui::Combo; the user data is the ComboElement itself.
    static const char* ItemName(void* combo, int i) { return static_cast<ComboElement*>(combo)->Items[i].c_str(); }

    void Result(const ElementRef& entry)
    {
        // Only bool, float slider, combo and colour elements draw here; any other kind listed
        // leaves no widget.
        Element& element = gElementRegistry->Elements.find(entry.Name)->second;
        if (BoolElement* b = std::get_if<BoolElement>(&element)) {
            ImGui::Checkbox(b->Label.c_str(), &b->Value);
        } else if (SliderFloatElement* f = std::get_if<SliderFloatElement>(&element)) {
            ImGui::SliderFloat(f->Label.c_str(), &f->Value, f->Min, f->Max, f->Format.c_str());
        } else if (ComboElement* c = std::get_if<ComboElement>(&element)) {
            ImGui::Combo(c->Label.c_str(), &c->Selected, ItemName, c, static_cast<int>(c->Items.size()));
        } else if (ColorElement* col = std::get_if<ColorElement>(&element)) {
            if (OpenPicker) {  // the popup the colour edit's button opens, in its ID scope
                ImGui::PushID(col->Label.c_str());
                ImGui::OpenPopup("picker");
                ImGui::PopID();
                OpenPicker = false;
            }
            // The x, y and z fields are passed as three consecutive floats.
            ImGui::ColorEdit3(col->Label.c_str(), &col->Color.x);
        }
    }

    void Search(ImGuiWindow* main)
    {
        ImGui::SetCursorScreenPos(main->Pos);
        ImGui::BeginChild("dimming window", main->Size);
        // Alpha 204 is 0.8 of 255, the overlay's dimming alpha.
        ImGui::GetWindowDrawList()->AddRectFilled(main->Pos, main->Pos + main->Size, IM_COL32(12, 14, 18, 204), 10);
        ImGui::SetCursorScreenPos(main->Pos + ImVec2(75, 60));
        // A fixed 400 by 255 panel with a border, not moved by dragging.
        ImGui::BeginChild("search content", ImVec2(400, 255), ImGuiChildFlags_Border, ImGuiWindowFlags_NoMove);
        ForEachSearchMatch(*gElementRegistry, Input, [this](const ElementRef& entry) { Result(entry); });
        ImGui::EndChild();
        ImGui::EndChild();
    }

    void Draw()
    {
        ImGui::SetNextWindowPos(ImVec2(60, 60), ImGuiCond_Once);
        ImGui::SetNextWindowSize(ImVec2(920, 580));
        // Window padding is read when Begin runs, so pushing it only around Begin strips the main
        // window's padding without reaching its children.
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
        ImGui::Begin("Stock interface", nullptr, kMainWindowFlags);
        ImGui::PopStyleVar(2);
        ImGuiWindow* main = ImGui::GetCurrentWindow();
        Header(main->DrawList, main->Pos, main->Size);
        Tabs();
        // With the cursor set back to the top, the tree column starts beside the tabs at the
        // window's top edge.
        ImGui::SameLine();
        ImGui::SetCursorPosY(0);
        Tree();
        Content();
        // The overlay is drawn last, after the content, as the program's overlay is the main
        // window's last child.
        if (SearchOpen)
            Search(main);
        ImGui::End();
    }
};

// Shows (section, page) at once, without a fade; with `query`, the search
// overlay open on it.
void Show(int section, int page_id, const char* query)
{
    UiState& ui = *gUiState;
    // Selected and displayed values are made equal at once, so nothing is left to fade between.
    ui.Sections.Selected = ui.DisplayedSection = section;
    ui.SelectedPage[section] = ui.DisplayedPage[section] = page_id;
    // A null query leaves the search state as the reset left it.
    if (query != nullptr) {
        gSearchState->Open = true;
        // snprintf cuts a longer query to the buffer and always ends it with a zero.
        std::snprintf(gSearchState->Input, sizeof(gSearchState->Input), "%s", query);
    }
}

// Steady frames of `draw` with the mouse resting on the page's first row
// (under the search panel when it is open); `prepare` runs first, given the
// interface and a frame to run.
template <class Draw, class Prepare>
void Measure(benchmark::State& state, Draw draw, Prepare prepare)
{
    HeadlessUi ui(ImVec2(1280, 800));
    // The mouse is placed before the first frame, so every frame, warm-up included, sees it at
    // rest there.
    ui.MoveMouse(ImVec2(360, 155));
    const auto frame = [&] {
        ui.BeginFrame();
        draw();
        ui.EndFrame();
    };
    // Runs before the warm-up, so the scroll or open editor it sets has settled before timing.
    prepare(ui, frame);
    for (int i = 0; i < kWarmUpFrames; i++)
        frame();
    TimeFramesCountingAllocations(state, frame);
    // Windows active in the last frame, leaving out the library's implicit "Debug##" fallback
    // window, reported so the two interfaces can be compared.
    int windows = 0;
    for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
        windows += w->WasActive && std::strncmp(w->Name, "Debug##", 7) != 0 ? 1 : 0;
    state.counters["windows"] = windows;
}

template <class Draw>
void Measure(benchmark::State& state, Draw draw)
{
    Measure(state, draw, [](HeadlessUi&, const auto&) {});
}

// Wheels the search panel down to its last rows, where "Accent Color" is.
template <class Frame>
void ScrollPanelToEnd(HeadlessUi& ui, const Frame& frame)
{
    // 40 frames each wheel 5 notches down, 200 in all, over the panel the mouse rests on; the last
    // 50 frames run without wheel input.
    for (int i = 0; i < 90; i++) {
        if (i < 40)
            ui.Wheel(0, -5);
        frame();
    }
}

const Page& PageOf(const benchmark::State& state)
{
    // The benchmark's argument indexes the page table; EveryPage passes 0 up to its size minus
    // one.
    return PageTable()[static_cast<size_t>(state.range(0))];
}

void Label(benchmark::State& state, bool search)
{
    const Page& page = PageOf(state);
    // Section 1, page 4 with search gives "1/4 search".
    state.SetLabel(std::to_string(page.Section) + "/" + std::to_string(page.PageId) + (search ? " search" : ""));
}

void Interface(benchmark::State& state, bool search)
{
    ResetProgramState();
    RegisterElements(*gElementRegistry);
    // The page and, for search, the query are set before the first frame is drawn.
    Show(PageOf(state).Section, PageOf(state).PageId, search ? kBroadQuery : nullptr);
    Measure(state, RenderMainWindow);
    Label(state, search);
}

void Stock(benchmark::State& state, bool search)
{
    ResetProgramState();
    RegisterElements(*gElementRegistry);
    // The program's state still selects the page, since Tabs and Tree read it; the query goes only
    // to the stock panel.
    Show(PageOf(state).Section, PageOf(state).PageId, nullptr);
    StockInterface stock;
    stock.PageData = &PageOf(state);
    stock.SearchOpen = search;
    if (search)
        std::snprintf(stock.Input, sizeof(stock.Input), "%s", kBroadQuery);
    Measure(state, [&] { stock.Draw(); });
    Label(state, search);
}

// The interface around an empty page area (a page id no row carries): the
// header, tabs, tree and search field alone.
void BM_InterfaceShell(benchmark::State& state)
{
    ResetProgramState();
    RegisterElements(*gElementRegistry);
    // Section 1's page ids run 0 to 8, so 9 shows no page rows.
    Show(1, 9, nullptr);
    Measure(state, RenderMainWindow);
}

void BM_StockInterfaceShell(benchmark::State& state)
{
    ResetProgramState();
    RegisterElements(*gElementRegistry);
    Show(1, 9, nullptr);
    // PageData stays null, so Content draws no cards.
    StockInterface stock;
    Measure(state, [&] { stock.Draw(); });
}

// The search overlay on the broad query, scrolled to "Accent Color" with its
// editor open; the library's twin with the colour edit's picker open.
void BM_InterfaceSearchColorEditor(benchmark::State& state)
{
    ResetProgramState();
    RegisterElements(*gElementRegistry);
    Show(PageOf(state).Section, PageOf(state).PageId, kBroadQuery);
    Measure(state, RenderMainWindow, [&](HeadlessUi& ui, const auto& frame) {
        ScrollPanelToEnd(ui, frame);
        // The panel is the child window whose name holds "/search content_"; the last match in the
        // window list is kept.
        const ImGuiWindow* panel = nullptr;
        for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
            if (std::strstr(w->Name, "/search content_") != nullptr)
                panel = w;
        // The colour editor's ID, hashed from its label with the panel's ID as seed, as the
        // panel's own ID stack gives it; 0 when no panel was found.
        const ImGuiID id = panel != nullptr ? ImHashStr("Accent Color", 0, panel->ID) : 0;
        // Checked with count first, so no record is looked up under an ID the panel did not use;
        // the benchmark is skipped instead.
        if (gWidgetAnimMap->Records.count(id) == 0)
            return state.SkipWithError("no colour editor in the search panel");
        // Opens the editor for the warm-up and timed frames that follow.
        FindAnimRecord<ColorEditAnim>(id).Open = true;
    });
    Label(state, true);
}

void BM_StockInterfaceSearchColorEditor(benchmark::State& state)
{
    ResetProgramState();
    RegisterElements(*gElementRegistry);
    Show(PageOf(state).Section, PageOf(state).PageId, nullptr);
    StockInterface stock;
    stock.PageData = &PageOf(state);
    stock.SearchOpen = true;
    std::snprintf(stock.Input, sizeof(stock.Input), "%s", kBroadQuery);
    Measure(state, [&] { stock.Draw(); }, [&](HeadlessUi& ui, const auto& frame) {
        ScrollPanelToEnd(ui, frame);
        // Set after the scroll; Result clears it in the first frame that draws the colour row, so
        // the popup is opened once.
        stock.OpenPicker = true;
    });
    Label(state, true);
}

void BM_Interface(benchmark::State& state) { Interface(state, false); }
void BM_StockInterface(benchmark::State& state) { Stock(state, false); }
void BM_InterfaceSearch(benchmark::State& state) { Interface(state, true); }
void BM_StockInterfaceSearch(benchmark::State& state) { Stock(state, true); }

void EveryPage(benchmark::internal::Benchmark* bench)
{
    // One run per page-table entry, with the entry's index as argument.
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
