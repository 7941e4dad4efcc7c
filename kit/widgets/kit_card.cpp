#include "kit_card.h"

#include <cmath>

#include "derived_name.h"
#include "draw_shapes.h"
#include "imgui_internal.h"
#include "kit_child_window.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "kit_style.h"
#include "round_half_away.h"
#include "widget_anim_map.h"

namespace {

constexpr ImGuiWindowFlags kCardWindowFlags =
    ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NavFlattened;
static_assert(kCardWindowFlags == 0x80011C);
// Padded although borderless.
constexpr ImGuiChildFlags kCardChildFlags = ImGuiChildFlags_AlwaysUseWindowPadding;

}  // namespace

void BeginCard(std::string_view title)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const KitStyle& style = GetKitStyle();
    const ImVec2 pos = window->DC.CursorPos;
    CardAnim& anim = FindAnimRecord<CardAnim>(window->GetID(title.data()));

    // Measured from the window's left edge, not the cursor, so both cards of a
    // row get the same width. A child given width 0 would fill the rest of the
    // row and a negative one fit its content: a card with no room keeps 1.
    const float right = ImGui::GetContentRegionMaxAbs().x;  // the edge the available width reaches
    anim.Width = (right - window->Pos.x - style.ItemSpacing.x - style.WindowPadding.x) * 0.5f;
    if (!(anim.Width > 0))
        anim.Width = 1;

    const KitColorTable& colors = *gKitColorTable;
    const float s = gKitState->Scale;
    const ImVec2 max(pos.x + anim.Width, pos.y + anim.Height);
    const float rounding = KitMetric(KitMetric_CardRounding);
    MemoRectFilled(window->DrawList, anim.FillMemo, pos, max, ColorWithGlobalAlpha(colors[KitColor_PopupBg], 1),
                   rounding, ImDrawFlags_RoundCornersAll);
    MemoRect(window->DrawList, anim.OutlineMemo, pos, max, ColorWithGlobalAlpha(colors[KitColor_Border], 1), rounding,
             ImDrawFlags_RoundCornersAll, RoundHalfAway(s));

    KitPushStyleVar(KitStyleVar_WindowPadding,
                    ImVec2(KitMetric(KitMetric_CardPaddingX), KitMetric(KitMetric_CardPaddingY)));
    const DerivedName name(title.data(), "content_child");
    KitBeginChildEx(name.c_str(), window->GetID(name.c_str()), ImVec2(anim.Width, anim.Height), kCardChildFlags,
                    kCardWindowFlags);
    KitPushStyleVar(KitStyleVar_ItemSpacing,
                    ImVec2(KitMetric(KitMetric_CardSpacingX), KitMetric(KitMetric_CardSpacingY)));
    // The content size was measured when the child began: last frame's rows.
    anim.Height =
        RoundHalfAway(2 * KitMetricBase(KitMetric_CardPaddingY) * s) + ImGui::GetCurrentWindow()->ContentSize.y;
}
