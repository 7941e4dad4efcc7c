// The pages drawn two ways for measuring one frame: the kit's page in the
// content area of a kit window, and the same page with the library's own
// widgets (a checkbox per switch, a button per button, a child per card) laid
// out as the kit lays it out. Shared by the benchmark and the profile driver.
#pragma once

#include "element_registry.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "kit_style.h"
#include "page_table.h"
#include "settings_catalogue.h"
#include "support/headless_ui.h"
#include "support/page_scene.h"
#include "support/program_state.h"
#include "ui_state.h"

namespace page_frames {

constexpr float kGap = 12;       // the content's padding and spacing
constexpr float kRowHeight = 15;  // a switch row; buttons are 30
constexpr float kCardPadding = 15;

// The page's cards with the library's widgets in two columns, as the kit
// lays them out: a child per card, a checkbox per switch, a button per button.
// `values` backs the checkboxes in turn; there are `value_count` of them.
inline void DrawStockCards(const Page& page, bool* values, int value_count)
{
    const float card_width = (ImGui::GetContentRegionAvail().x - kGap) * 0.5f;
    int value = 0;
    for (int column = 0; column < 2; column++) {
        const std::span<const PageCard> cards = page.Columns[column];
        if (cards.empty())
            break;
        if (column == 1)
            ImGui::SameLine();
        ImGui::BeginGroup();
        for (const PageCard& card : cards) {
            float height = 2 * kCardPadding - kCardPadding;
            for (const PageRow& row : card.Rows)
                height += (row.Kind == PageRow_Button ? 2 * kRowHeight : kRowHeight) + kCardPadding;
            ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(kCardPadding, kCardPadding));
            ImGui::BeginChild(card.Title, ImVec2(card_width, height), ImGuiChildFlags_AlwaysUseWindowPadding,
                              ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
            ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(kCardPadding, kCardPadding));
            for (const PageRow& row : card.Rows) {
                const char* label = PageRowLabel(row, false);
                if (row.Kind == PageRow_Button)
                    ImGui::Button(label, ImVec2(-FLT_MIN, 2 * kRowHeight));
                else
                    ImGui::Checkbox(label, &values[value++ % value_count]);
            }
            ImGui::PopStyleVar();
            ImGui::EndChild();
            ImGui::PopStyleVar();
        }
        ImGui::EndGroup();
    }
}

// The same page with the library's widgets, laid out as the kit lays it out.
struct StockPage {
    const Page* PageData = nullptr;
    bool Values[64] = {};

    void Draw()
    {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(PageScene::kSize);
        ImGui::Begin("stock host", nullptr, kMainWindowFlags | ImGuiWindowFlags_NoMove);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(kGap, kGap));
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(kGap, kGap));
        ImGui::BeginChild("content", ImVec2(0, 0), ImGuiChildFlags_AlwaysUseWindowPadding);
        DrawStockCards(*PageData, Values, IM_ARRAYSIZE(Values));
        ImGui::EndChild();
        ImGui::PopStyleVar(2);
        ImGui::End();
    }
};

// The program's state as at start-up with its elements registered, and the
// mouse resting on the page's first row.
inline void PreparePageFrames(HeadlessUi& ui)
{
    ResetProgramState();
    ApplyStyleScale();
    RegisterElements(*gElementRegistry);
    ui.MoveMouse(ImVec2(60, 34));
}

}  // namespace page_frames
