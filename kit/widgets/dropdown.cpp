/*
 * Draws a labelled dropdown frame and, while the list is open and the frame is in view, begins a
 * list window below it for the caller's DropdownItem rows, which EndDropdownList closes. Each
 * dropdown keeps its state in a DropdownAnim found by its item id. The list's hover state is saved
 * at the end of DropdownFrame for the next frame's close test. Style values are pushed only on the
 * path that returns true, and EndDropdownList pops them by the counts below, so one
 * EndDropdownList call goes with each true result.
 */
#include "dropdown.h"

#include <cmath>
#include <cstdio>

#include "animate.h"
#include "draw_rotate.h"
#include "draw_shapes.h"
#include "imgui_internal.h"
#include "interface_fonts.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "kit_style.h"
#include "kit_window.h"
#include "popup_names.h"
#include "popup_window.h"
#include "round_half_away.h"
#include "widget_anim_map.h"

// Rows shown at once; a longer list scrolls.
constexpr int32_t kVisibleRows = 4;

constexpr ImGuiWindowFlags kListWindowFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
    ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_Tooltip | ImGuiWindowFlags_AlwaysUseWindowPadding;
constexpr ImGuiWindowFlags kListFitsFlags = ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
constexpr ImGuiWindowFlags kListScrollsFlags = ImGuiWindowFlags_AlwaysVerticalScrollbar;
// The asserts stop the build if the library's flag values change, so any edit to the flags above
// must update these constants too.
static_assert(kListWindowFlags == 0x42001163 && kListFitsFlags == 0x18 && kListScrollsFlags == 0x4000);

// Sizes at scale 1 that no metric holds.
constexpr float kLabelLift = 3;      // the label above the frame, over the row's top
constexpr float kShownBelowTop = 2;  // how far a frame may scroll above its window's top and still show its list

// Pushed by DropdownFrame for the list window, popped by EndDropdownList.
constexpr int kListStyleVars = 7;
constexpr int kListStyleColors = 2;

static ImFont* TextFont()
{
    return GetInterfaceFont(InterfaceFont_Text);
}

bool DropdownFrame(std::string_view label, const char* preview, int32_t count, KitItem* out)
{
    const KitColorTable& colors = *gKitColorTable;
    const KitItem item =
        BeginKitItem(label, ImVec2(ImGui::GetContentRegionAvail().x, KitMetric(KitMetric_DropdownItemHeight)));
    *out = item;
    DropdownAnim& anim = FindAnimRecord<DropdownAnim>(item.Id);
    // Only the first call's count is kept, and it alone picks the scrollbar flags at KitBegin,
    // while rows follows each call's count: with count 7, rows is 4 and the list scrolls; with
    // count 2, rows is 2 and it fits.
    if (anim.Count < 0)
        anim.Count = count;
    const int32_t rows = ImMin(count, kVisibleRows);

    const ImRect& bb = item.Bb;
    ImFont* icon_font = GetInterfaceFont(InterfaceFont_ChevronIcon);
    const float glyph_width = KitCalcTextSize(icon_font, "M").x;
    // The frame takes the item's bottom DropdownFrameHeight and leaves the strip above it for the
    // label; the chevron cell at the right end is one glyph wide plus the chevron padding on each
    // side.
    const ImRect frame(ImVec2(bb.Min.x, bb.Max.y - KitMetric(KitMetric_DropdownFrameHeight)), bb.Max);
    const ImRect chevron_cell(
        ImVec2(bb.Max.x - glyph_width - KitScaled(2 * KitMetricBase(KitMetric_DropdownChevronPadding)), frame.Min.y),
        bb.Max);

    // A click on the frame toggles; any other click closes, unless it fell on
    // the list as last drawn.
    if (KitClicked(MouseInRect(frame)))
        anim.Open = !anim.Open;
    else if (anim.Open && ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !anim.PopupHovered)
        anim.Open = false;

    const float open = anim.Open ? 1.0f : 0.0f;
    AnimateFloat(&anim.OpenT, open, kSpeedFade, AnimateMode_Linear);
    AnimateFloat(&anim.Arrow, open, kSpeedEase, AnimateMode_Lerp);
    AnimateFloat(&anim.Slide, open * KitMetricBase(KitMetric_DropdownSlide), kSpeedEase, AnimateMode_Lerp);

    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float rounding = KitMetric(KitMetric_DropdownRounding);
    MemoRectFilled(dl, anim.FrameMemo, frame.Min, frame.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1),
                   rounding, ImDrawFlags_RoundCornersAll);
    MemoRect(dl, anim.OutlineMemo, frame.Min, frame.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1),
             rounding, ImDrawFlags_RoundCornersAll, KitScaled(kHairline));
    MemoTextClipped(dl, anim.LabelMemo, TextFont(), ImVec2(bb.Min.x, bb.Min.y - KitScaled(kLabelLift)),
                    ImVec2(chevron_cell.Min.x, frame.Min.y), ColorWithGlobalAlpha(colors[KitColor_TextDim], 1),
                    label.data(), KitLabelEnd(label), ImVec2(0, 0));
    MemoTextClipped(dl, anim.PreviewMemo, TextFont(),
                    ImVec2(bb.Min.x + KitMetric(KitMetric_DropdownChevronPadding), frame.Min.y),
                    ImVec2(chevron_cell.Min.x, bb.Max.y), ColorWithGlobalAlpha(colors[KitColor_Text], 1), preview,
                    nullptr, ImVec2(0, 0.5f));
    // The chevron points down while closed and turns half round to point up.
    gRotationStartVtx = dl->VtxBuffer.Size;
    MemoTextClipped(dl, anim.ChevronMemo, icon_font, chevron_cell.Min, chevron_cell.Max,
                    ColorWithGlobalAlpha(colors[KitColor_Text], 1), "M", nullptr, ImVec2(0.5f, 0.5f));
    // The angle is 90 - 180 * Arrow: 90 degrees closed, 0 halfway and -90 fully open;
    // gRotationStartVtx, set just before the chevron was drawn, marks where its vertices begin.
    RotateVertices(dl, 90 - 180 * anim.Arrow, RotationCenter(dl));

    // Below 0.01 no list window is begun, and PopupHovered is cleared because there is no window
    // to hover, so a later outside click is not taken for a click on the list.
    if (anim.OpenT <= 0.01f) {
        anim.PopupHovered = false;
        return false;
    }
    // A frame scrolled out of view hides its list without closing it.
    const ImRect& clip = ImGui::GetCurrentWindow()->ClipRect;
    // The list shows only while the frame's bottom is above the clip's bottom, at most
    // kShownBelowTop scaled pixels above its top, and the frame overlaps the clip horizontally;
    // Open and OpenT keep animating, so the list comes back when the frame scrolls back.
    if (bb.Max.y >= clip.Max.y || bb.Max.y + KitScaled(kShownBelowTop) <= clip.Min.y || bb.Min.x >= clip.Max.x ||
        chevron_cell.Min.x <= clip.Min.x) {
        anim.PopupHovered = false;
        return false;
    }

    // These seven vars and the two colours after them are popped by EndDropdownList using
    // kListStyleVars and kListStyleColors, so adding a push means changing that count; Alpha takes
    // OpenT so the whole list fades.
    KitPushStyleVar(KitStyleVar_Alpha, anim.OpenT);
    KitPushStyleVar(KitStyleVar_WindowRounding, rounding);
    KitPushStyleVar(KitStyleVar_PopupBorderSize, KitScaled(kHairline));
    KitPushStyleVar(KitStyleVar_WindowPadding, ImVec2(0, 0));
    KitPushStyleVar(KitStyleVar_ItemSpacing, ImVec2(0, 0));
    KitPushStyleVar(KitStyleVar_ScrollbarSpacing, KitMetric(KitMetric_DropdownScrollbarSpacing));
    KitPushStyleVar(KitStyleVar_ScrollbarPadding, ImVec2(KitMetric(KitMetric_DropdownScrollbarPaddingX),
                                                         KitMetric(KitMetric_DropdownScrollbarPaddingY)));
    KitPushStyleColor(ImGuiCol_PopupBg, ColorWithGlobalAlpha(colors[KitColor_PopupBg], 1));
    KitPushStyleColor(ImGuiCol_Border, ColorWithGlobalAlpha(colors[KitColor_Border], 1));

    ImGui::SetNextWindowPos(ImVec2(bb.Min.x, bb.Max.y + KitScaled(anim.Slide)), ImGuiCond_Always, ImVec2(0, 0));
    // The height is rows row heights: four rows for any count of 4 or more, so a longer list needs
    // the scrollbar.
    ImGui::SetNextWindowSize(
        ImVec2(bb.GetWidth(), KitScaled(static_cast<float>(rows) * KitMetricBase(KitMetric_DropdownRowHeight))));
    char name[32];
    // The item id after the shared prefix gives each dropdown its own list window; snprintf cuts a
    // name longer than 31 characters.
    std::snprintf(name, sizeof(name), "%s%u", kDropdownPopupName, item.Id);
    KitBegin(name, nullptr, kListWindowFlags | (anim.Count <= kVisibleRows ? kListFitsFlags : kListScrollsFlags));
    FocusPopupWindow(ImGui::GetCurrentWindow());
    anim.PopupHovered = ImGui::IsWindowHovered();
    return true;
}

void EndDropdownList()
{
    ImGui::End();
    KitPopStyleColor(kListStyleColors);
    KitPopStyleVar(kListStyleVars);
}

KitItem DropdownItem(std::string_view label, bool selected)
{
    const KitColorTable& colors = *gKitColorTable;
    KitItem item = BeginKitItem(label, ImVec2(ImGui::GetContentRegionAvail().x, KitMetric(KitMetric_DropdownRowHeight)));
    // A new row starts at the dim text colour, so an unselected row has nothing to fade.
    DropdownItemAnim& anim = FindAnimRecordMade<DropdownItemAnim>(item.Id, [&] {
        return DropdownItemAnim{0, colors[KitColor_TextDim], {}};
    });
    item.Clicked = KitClicked(item.Hovered);

    AnimateFloat(&anim.T, selected ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);
    AnimateColor(&anim.TextColor, selected ? colors[KitColor_Text] : colors[KitColor_TextDim], kSpeedEase);

    ImDrawList* dl = ImGui::GetWindowDrawList();
    // The selection fill is FrameBg at alpha T, fading in as the row is selected and out as it is
    // deselected.
    DrawRectFilled(dl, item.Bb.Min, item.Bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBg], anim.T), 0, 0);
    MemoTextClipped(dl, anim.TextMemo, TextFont(),
                    ImVec2(item.Bb.Min.x + KitMetric(KitMetric_DropdownRowPaddingX), item.Bb.Min.y), item.Bb.Max,
                    ColorWithGlobalAlpha(anim.TextColor, 1), label.data(), KitLabelEnd(label), ImVec2(0, 0.5f));
    return item;
}
