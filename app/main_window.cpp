#include "main_window.h"

#include "animate.h"
#include "draw_memo.h"
#include "draw_shapes.h"
#include "element_registry.h"
#include "header_bar.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "interface_fonts.h"
#include "kit_child_window.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_style.h"
#include "kit_window.h"
#include "notifications.h"
#include "pages.h"
#include "search_overlay.h"
#include "search_state.h"
#include "settings_catalogue.h"
#include "sidebar.h"
#include "text_field.h"
#include "ui_state.h"
#include "widget_anim_map.h"

float gTabHighlightAnimY = 0;
bool gTabHighlightMeasured = false;

namespace {

// The tabs column and the two parts of the sub-page column never move the
// window and never scroll.
constexpr ImGuiWindowFlags kFixedChildFlags =
    ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
static_assert(kFixedChildFlags == 0x1C);

// The row pinned to the tree's bottom starts this far (at scale 1) above the
// end of the tree's child window.
constexpr float kPinnedRowRise = 5;

ImVec2 MetricPair(KitMetricId x, KitMetricId y)
{
    return ImVec2(KitMetric(x), KitMetric(y));
}

ImU32 TableColor(int entry)
{
    return ColorWithGlobalAlpha((*gKitColorTable)[entry], 1);
}

// A short line half the column's content wide, centred, below a tab.
void DrawTabSeparator(ImGuiWindow* column)
{
    KitDummy(ImVec2(0, KitScaled(kHairline)));
    const float quarter = ImGui::GetContentRegionAvail().x / 4;
    const ImRect& line = GImGui->LastItemData.Rect;
    const float cx = column->Rect().GetCenter().x;
    DrawRectFilled(column->DrawList, ImVec2(cx - quarter, line.Min.y), ImVec2(cx + quarter, line.Max.y),
                   TableColor(KitColor_Border), 0, 0);
}

// The column of section tabs with the gliding highlight square behind the
// selected one, and the section fade: out to exactly 0, switch, back in.
void DrawSectionTabs(UiState& ui)
{
    BeginKitChild("sections", ImVec2(KitScaled(ui.HeaderHeight), 0), MetricPair(KitMetric_TabsPaddingX, KitMetric_TabsPaddingY),
                  MetricPair(KitMetric_TabsSpacingX, KitMetric_TabsSpacingY), kFixedChildFlags);
    ImGuiWindow* column = ImGui::GetCurrentWindow();

    AnimateFloat(&gTabHighlightAnimY, ui.TabHighlightY, kSpeedHighlight, AnimateMode_Lerp);
    const float pad = KitMetric(KitMetric_TabsPaddingX);
    const float side = ImGui::GetContentRegionAvail().x;
    MemoRectFilled(column->DrawList, FindAnimRecord<DrawMemo>(column->GetID("##tab_highlight")),
                   column->Pos + ImVec2(pad, gTabHighlightAnimY),
                   column->Pos + ImVec2(column->Size.x - pad, gTabHighlightAnimY + side),
                   TableColor(KitColor_TabHighlight), KitMetric(KitMetric_TabHighlightRounding),
                   ImDrawFlags_RoundCornersAll);

    const int count = static_cast<int>(ui.Sections.Items.size());
    for (int i = 0; i < count; i++) {
        const Section& section = ui.Sections.Items[i];
        // Before the first measure the selected tab is measured (tab 0 at start).
        const bool measure_now = !gTabHighlightMeasured && i == ui.Sections.Selected;
        const KitItem tab = SectionTab(section.Icon, i, &ui.Sections.Selected);
        if (tab.Clicked || measure_now) {
            ui.TabHighlightY = tab.Bb.Min.y - column->Pos.y;
            gTabHighlightMeasured = true;
        }
        if (section.SeparatorBelow)
            DrawTabSeparator(column);
    }

    const bool shown = ui.DisplayedSection == ui.Sections.Selected;
    if (AnimateFloat(&ui.Kit.SectionAlpha, shown ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear) == 0.0f)
        ui.DisplayedSection = ui.Sections.Selected;
    EndKitChild();
}

// The displayed section's tree: its heading, then each group with its pages
// or each page, every record starting where the one before left the cursor.
void DrawTree(UiState& ui)
{
    const Section& section = ui.Sections.Items[ui.DisplayedSection];
    int* selected = &ui.SelectedPage[ui.DisplayedSection];
    const std::vector<SubSection>& rows = section.SubSections;
    if (rows.empty())
        return;

    BeginSection(section.Name);
    int last = -1;
    for (int j = 0; j < static_cast<int>(rows.size()); j++)
        if (!rows[j].PinnedBottom)
            last = j;
    for (int j = 0; j < static_cast<int>(rows.size()); j++) {
        const SubSection& row = rows[j];
        if (row.PinnedBottom)
            continue;
        if (row.HasChildren) {
            if (BeginSubSection(row.Name)) {
                for (const SubSection& page : row.Children)
                    SubSectionItem(page.Name, page.PageId, selected);
                EndSubSection();
            }
        } else {
            SubSectionButton(row.Name, row.PageId, selected, false);
        }
        if (j != last)
            ImGui::SetCursorScreenPos(ui.Kit.TreeCursor);
    }
    const float x = ImGui::GetCursorScreenPos().x;
    EndKitChild();
    const float y = ImGui::GetCursorScreenPos().y - KitScaled(kPinnedRowRise);
    ImGui::SetCursorScreenPos(ImVec2(x, y));

    for (const SubSection& row : rows)
        if (row.PinnedBottom) {
            SubSectionButton(row.Name, row.PageId, selected, true);
            break;
        }
}

// The search field on top (never fading) and the section's tree below it.
void DrawSubPageColumn(UiState& ui)
{
    const ImVec2 padding = MetricPair(KitMetric_SubColumnPaddingX, KitMetric_SubColumnPaddingY);
    const ImVec2 spacing = MetricPair(KitMetric_SubColumnSpacingX, KitMetric_SubColumnSpacingY);
    BeginKitChild("sub_sections", ImVec2(KitScaled(ui.SubColumnWidth), 0), ImVec2(0, 0), ImVec2(0, 0), 0);

    BeginKitChild("search", ImVec2(0, KitScaled(ui.HeaderHeight)), padding, spacing, kFixedChildFlags);
    SearchState& search = *gSearchState;
    TextField("Search", search.Input, sizeof(search.Input), KitScaled(search.BoxWidth));
    TakeSearchQuery(search);
    EndKitChild();

    KitPushStyleVar(KitStyleVar_Alpha, ui.Kit.SectionAlpha);
    BeginKitChild("seb_sections_child", ImVec2(0, 0), padding, spacing, kFixedChildFlags);
    ui.Kit.TreeDrawList = ImGui::GetWindowDrawList();
    DrawTree(ui);
    EndKitChild();
    KitPopStyleVar(1);

    EndKitChild();
}

// The page fade runs on the selected section: a page chosen in a section
// that is fading out takes effect when that section is selected again.
void RunPageFade(UiState& ui)
{
    const int k = ui.Sections.Selected;
    const bool shown = ui.DisplayedPage[k] == ui.SelectedPage[k];
    if (AnimateFloat(&ui.Kit.PageAlpha, shown ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear) == 0.0f)
        ui.DisplayedPage[k] = ui.SelectedPage[k];
}

void DrawContent(UiState& ui)
{
    KitSameLine(0, -1);
    KitPushStyleVar(KitStyleVar_Alpha, ui.Kit.PageAlpha * ui.Kit.SectionAlpha);
    ImGui::SetCursorPos(ImVec2(KitScaled(ui.HeaderHeight + ui.SubColumnWidth), KitScaled(ui.HeaderHeight)));
    BeginKitChild("content", ImVec2(0, 0), MetricPair(KitMetric_ContentPaddingX, KitMetric_ContentPaddingY),
                  MetricPair(KitMetric_ContentSpacingX, KitMetric_ContentSpacingY), 0);
    RenderPage(ui.DisplayedSection, ui.DisplayedPage[ui.DisplayedSection]);
    EndKitChild();
    KitPopStyleVar(1);
}

}  // namespace

void RenderMainWindow()
{
    AskForInterfaceFonts();
    RegisterElements(*gElementRegistry);  // first frame only, before the toast pass
    RenderNotifications();

    UiState& ui = *gUiState;
    ImGui::SetNextWindowSize(ImVec2(KitScaled(ui.WindowSize.x), KitScaled(ui.WindowSize.y)));
    KitBegin("Corvane Optimizer", nullptr, ui.WindowFlags);
    ProcessElementKeybinds(*gElementRegistry);
    ApplyStyleScale();  // the main window itself was laid out with last frame's style
    HeaderBar();

    ImGui::SetCursorPosY(KitScaled(ui.HeaderHeight));
    DrawSectionTabs(ui);
    KitSameLine(0, -1);
    ImGui::SetCursorPosY(0);
    DrawSubPageColumn(ui);
    RunPageFade(ui);
    DrawContent(ui);
    RenderSearchOverlay(*gSearchState);
    ImGui::End();
}
