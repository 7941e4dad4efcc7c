// The whole interface drawn two ways for measuring one frame: the program's
// main window, and a frame of the same count of the library's widgets (a
// button per tab, a selectable or tree node per tree row, a text input for
// the search field, a child per card, a checkbox per switch, a button per
// button, a checkbox, slider, combo or colour edit per search result, the
// colour edit's picker open for the editor) laid out alike. The scenes
// (the shell, a page, the search overlay on a broad query, with the colour
// editor open) are shared by the benchmark and the profile driver.
#pragma once

#include <cstdio>
#include <cstring>
#include <span>

#include "color_edit.h"
#include "element_registry.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "main_window.h"
#include "page_frames.h"
#include "page_table.h"
#include "search_match.h"
#include "search_state.h"
#include "settings_catalogue.h"
#include "support/headless_ui.h"
#include "support/program_state.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace interface_frames {

constexpr const char* kBroadQuery = "e";

// The library's picture of the interface: the same windows and as many
// widgets, in the same places.
struct StockInterface {
    const Page* PageData = nullptr;
    bool SearchOpen = false;
    bool Values[64] = {};
    char Input[128] = {};
    bool OpenPicker = false;  // opens the colour edit's picker in the next frame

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
        ImGui::SetNextItemWidth(170);
        ImGui::InputText("##Search", Input, sizeof(Input));
        ImGui::EndChild();
        ImGui::BeginChild("tree", ImVec2(0, 0), ImGuiChildFlags_AlwaysUseWindowPadding,
                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar);
        ImGui::TextUnformatted(section.Name.c_str());
        ImGui::BeginChild("section", ImVec2(0, 200));
        for (const SubSection& row : section.SubSections) {
            if (row.HasChildren) {
                if (ImGui::TreeNode(row.Name.c_str()))
                    ImGui::TreePop();
            } else {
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
        if (PageData != nullptr)
            page_frames::DrawStockCards(*PageData, Values, IM_ARRAYSIZE(Values));
        ImGui::EndChild();
    }

    static const char* ItemName(void* combo, int i) { return static_cast<ComboElement*>(combo)->Items[i].c_str(); }

    void Result(const ElementRef& entry)
    {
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
            ImGui::ColorEdit3(col->Label.c_str(), &col->Color.x);
        }
    }

    void Search(ImGuiWindow* main)
    {
        ImGui::SetCursorScreenPos(main->Pos);
        ImGui::BeginChild("dimming window", main->Size);
        ImGui::GetWindowDrawList()->AddRectFilled(main->Pos, main->Pos + main->Size, IM_COL32(12, 14, 18, 204), 10);
        ImGui::SetCursorScreenPos(main->Pos + ImVec2(75, 60));
        ImGui::BeginChild("search content", ImVec2(400, 255), ImGuiChildFlags_Border, ImGuiWindowFlags_NoMove);
        ForEachSearchMatch(*gElementRegistry, Input, [this](const ElementRef& entry) { Result(entry); });
        ImGui::EndChild();
        ImGui::EndChild();
    }

    void Draw()
    {
        ImGui::SetNextWindowPos(ImVec2(60, 60), ImGuiCond_Once);
        ImGui::SetNextWindowSize(ImVec2(920, 580));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
        ImGui::Begin("Stock interface", nullptr, kMainWindowFlags);
        ImGui::PopStyleVar(2);
        ImGuiWindow* main = ImGui::GetCurrentWindow();
        Header(main->DrawList, main->Pos, main->Size);
        Tabs();
        ImGui::SameLine();
        ImGui::SetCursorPosY(0);
        Tree();
        Content();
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
    ui.Sections.Selected = ui.DisplayedSection = section;
    ui.SelectedPage[section] = ui.DisplayedPage[section] = page_id;
    if (query != nullptr) {
        gSearchState->Open = true;
        std::snprintf(gSearchState->Input, sizeof(gSearchState->Input), "%s", query);
    }
}

// Wheels the search panel down to its last rows, where "Accent Color" is.
template <class Frame>
void ScrollPanelToEnd(HeadlessUi& ui, const Frame& frame)
{
    for (int i = 0; i < 90; i++) {
        if (i < 40)
            ui.Wheel(0, -5);
        frame();
    }
}

// The frames measured: the interface around an empty page area (a page id
// no row carries: the header, tabs, tree and search field alone), a page,
// the search overlay on the broad query over a page, and that overlay
// scrolled to "Accent Color" with its editor open (the library's twin with
// the colour edit's picker open).
enum class Scene { Shell, Page, Search, SearchColorEditor };

struct InterfaceFrames {
    Scene Kind = Scene::Shell;
    bool Kit = true;
    const Page* PageData = nullptr;  // the shell shows (1, 9)
    StockInterface Stock;

    InterfaceFrames(Scene kind, bool kit, const Page* page) : Kind(kind), Kit(kit), PageData(page)
    {
        ResetProgramState();
        RegisterElements(*gElementRegistry);
        const bool search = kind == Scene::Search || kind == Scene::SearchColorEditor;
        if (kind == Scene::Shell)
            Show(1, 9, nullptr);
        else
            Show(page->Section, page->PageId, search && kit ? kBroadQuery : nullptr);
        if (!kit) {
            Stock.PageData = kind == Scene::Shell ? nullptr : page;
            Stock.SearchOpen = search;
            if (search)
                std::snprintf(Stock.Input, sizeof(Stock.Input), "%s", kBroadQuery);
        }
    }

    void Draw()
    {
        if (Kit)
            RenderMainWindow();
        else
            Stock.Draw();
    }

    // Runs what brings the scene up with `frame` (the mouse resting on the
    // page's first row, under the search panel when it is open); false when
    // the colour editor could not be found.
    template <class Frame>
    bool Prepare(HeadlessUi& ui, const Frame& frame)
    {
        ui.MoveMouse(ImVec2(360, 155));
        if (Kind != Scene::SearchColorEditor)
            return true;
        ScrollPanelToEnd(ui, frame);
        if (!Kit) {
            Stock.OpenPicker = true;
            return true;
        }
        const ImGuiWindow* panel = nullptr;
        for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
            if (std::strstr(w->Name, "/search content_") != nullptr)
                panel = w;
        const ImGuiID id = panel != nullptr ? ImHashStr("Accent Color", 0, panel->ID) : 0;
        if (gWidgetAnimMap->Records.count(id) == 0)
            return false;
        FindAnimRecord<ColorEditAnim>(id).Open = true;
        return true;
    }
};

}  // namespace interface_frames
