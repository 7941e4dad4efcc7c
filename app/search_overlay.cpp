#include "search_overlay.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <variant>

#include "animate.h"
#include "bound_dropdowns.h"
#include "color_box.h"
#include "color_edit.h"
#include "draw_memo.h"
#include "draw_shapes.h"
#include "dropdown.h"
#include "element_registry.h"
#include "kit_checkbox.h"
#include "kit_child_window.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_style.h"
#include "popup_names.h"
#include "search_match.h"
#include "sliders.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

// The query the panel listed when it was last drawn; the query is a copy of
// the field's buffer, so it fits.
struct ListedQuery {
    char Text[sizeof(SearchState::Input)] = {};
    size_t Length = 0;

    // Notes the query listed now; true when it differs from the last one.
    bool Change(std::string_view query)
    {
        if (query == std::string_view(Text, Length))
            return false;
        IM_ASSERT(query.size() <= sizeof(Text));
        Length = std::min(query.size(), sizeof(Text));
        std::memcpy(Text, query.data(), Length);
        return true;
    }
};

// What the overlay drew last, for frames that draw it again unchanged.
struct OverlayMemos {
    DrawMemo Dimming;
    DrawMemo PanelBorder;
    ListedQuery Listed;
};

constexpr const char* kPanelName = "search content";
constexpr float kClosedBoxWidth = 170;
constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoMove;
static_assert(kPanelFlags == 4);

// The registered element under name when it holds kind P; null otherwise
// (the row is then skipped: never read as another kind, never created).
template <class P>
P* RegisteredAs(std::string_view name)
{
    const auto it = gElementRegistry->Elements.find(name);
    return it == gElementRegistry->Elements.end() ? nullptr : std::get_if<P>(&it->second);
}

// The kit's popups that belong to rows of the panel: the mouse over one of
// them counts as over the panel.
bool OverKitPopup()
{
    const ImGuiWindow* hovered = GImGui->HoveredWindow;
    if (hovered == nullptr)
        return false;
    for (const char* kind : kKitPopupNames)
        if (std::strstr(hovered->Name, kind) != nullptr)
            return true;
    return false;
}

void DrawSwitchResult(std::string_view name)
{
    if (BoolElement* e = RegisteredAs<BoolElement>(name))
        KitCheckbox(e->Label, &e->Value, e->KeybindEnabled, &e->Bind);
}

void DrawSliderIntResult(std::string_view name)
{
    if (SliderIntElement* e = RegisteredAs<SliderIntElement>(name))
        KitSliderInt(e->Label, &e->Value, e->Min, e->Max, e->Format);
}

void DrawSliderFloatResult(std::string_view name)
{
    if (SliderFloatElement* e = RegisteredAs<SliderFloatElement>(name))
        KitSliderFloat(e->Label, &e->Value, e->Min, e->Max, e->Format);
}

void DrawRangeSliderIntResult(std::string_view name)
{
    if (RangeSliderIntElement* e = RegisteredAs<RangeSliderIntElement>(name))
        RangeSliderInt(e->Label, &e->Lo, &e->Hi, e->Min, e->Max, e->MinGap, e->Format);
}

void DrawRangeSliderFloatResult(std::string_view name)
{
    if (RangeSliderFloatElement* e = RegisteredAs<RangeSliderFloatElement>(name))
        RangeSliderFloat(e->Label, &e->Lo, &e->Hi, e->Min, e->Max, e->MinGap, e->Format);
}

void DrawComboResult(std::string_view name)
{
    if (RegisteredAs<ComboElement>(name) != nullptr)
        Dropdown(name);
}

void DrawMultiComboResult(std::string_view name)
{
    if (RegisteredAs<MultiComboElement>(name) != nullptr)
        MultiDropdown(name);
}

// No row of its own: the swatch sits in the switch row drawn just before.
void DrawColorResult(std::string_view name)
{
    if (RegisteredAs<ColorElement>(name) != nullptr)
        ColorBox(name);
}

void DrawResult(const ElementRef& entry)
{
    switch (entry.Type) {
    case ElementType_Bool: DrawSwitchResult(entry.Name); break;
    case ElementType_SliderInt: DrawSliderIntResult(entry.Name); break;
    case ElementType_SliderFloat: DrawSliderFloatResult(entry.Name); break;
    case ElementType_RangeSliderInt: DrawRangeSliderIntResult(entry.Name); break;
    case ElementType_RangeSliderFloat: DrawRangeSliderFloatResult(entry.Name); break;
    case ElementType_Combo: DrawComboResult(entry.Name); break;
    case ElementType_MultiCombo: DrawMultiComboResult(entry.Name); break;
    case ElementType_Color: DrawColorResult(entry.Name); break;
    }
}

// The panel below the header band, aligned with the search field.
void DrawPanel(SearchState& state, const ImGuiWindow* dimming, OverlayMemos& memos)
{
    const UiState& ui = *gUiState;
    const KitColorTable& colors = *gKitColorTable;
    const float rounding = KitMetric(KitMetric_CardRounding);
    KitPushStyleColor(ImGuiCol_ChildBg, ColorWithGlobalAlpha(colors[KitColor_PopupBg], 1));
    KitPushStyleVar(KitStyleVar_ChildRounding, rounding);

    ImGui::SetCursorScreenPos(dimming->Pos - dimming->Scroll +
                              ImVec2(KitScaled(ui.HeaderHeight + KitMetricBase(KitMetric_SubColumnPaddingX)), KitScaled(ui.HeaderHeight)));
    // A new query's list starts at its top. The panel's content changes while
    // the mouse is on the field, and a kit window the mouse is not over keeps
    // its scroll: the old list's would leave the new matches out of view. The
    // same query reopened keeps the list where it was left.
    if (memos.Listed.Change(state.Query))
        KitScrollChildToTop(kPanelName);
    BeginKitChild(kPanelName, ImVec2(KitScaled(state.PanelWidth), KitScaled(state.PanelHeight)),
                  ImVec2(KitMetric(KitMetric_CardPaddingX), KitMetric(KitMetric_CardPaddingY)),
                  ImVec2(KitMetric(KitMetric_CardSpacingX), KitMetric(KitMetric_CardSpacingY)), kPanelFlags);
    ImGuiWindow* panel = ImGui::GetCurrentWindow();
    const ImRect box = panel->Rect();
    MemoRect(panel->DrawList, memos.PanelBorder, box.Min, box.Max, ColorWithGlobalAlpha(colors[KitColor_Border], 1),
             rounding, ImDrawFlags_RoundCornersAll, KitScaled(kHairline));
    state.PanelHovered = MouseInRect(box) || OverKitPopup();

    ForEachSearchMatch(*gElementRegistry, state.Query, DrawResult);

    EndKitChild();
    KitPopStyleVar(1);
    KitPopStyleColor(1);
}

}  // namespace

void RenderSearchOverlay(SearchState& state)
{
    ImGuiWindow* main = ImGui::GetCurrentWindow();
    const ImVec2 main_size = main->Size;

    AnimateFloat(&state.Alpha, state.Open ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);
    AnimateFloat(&state.BoxWidth, state.Open ? state.PanelWidth : kClosedBoxWidth, kSpeedEase, AnimateMode_Lerp);
    if (state.Alpha < 0.01f)
        return;

    KitPushStyleVar(KitStyleVar_Alpha, state.Alpha);
    ImGui::SetCursorScreenPos(main->Pos - main->Scroll);
    BeginKitChild("dimming window", main_size, ImVec2(0, 0), ImVec2(0, 0), 0);
    ImGuiWindow* dimming = ImGui::GetCurrentWindow();
    // The hover of the last drawn frame, with the search field's of this one:
    // the click on the field that opens the overlay does not close it.
    if (!state.PanelHovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left, false))
        state.Open = false;
    OverlayMemos& memos = FindAnimRecord<OverlayMemos>(dimming->GetID("##overlay"));
    MemoRectFilled(dimming->DrawList, memos.Dimming, dimming->Pos, dimming->Pos + dimming->Size,
                   ColorWithGlobalAlpha((*gKitColorTable)[KitColor_WindowBg], 0.8f), GetKitStyle().WindowRounding,
                   ImDrawFlags_RoundCornersAll);
    DrawPanel(state, dimming, memos);
    EndKitChild();
    KitPopStyleVar(1);
}
