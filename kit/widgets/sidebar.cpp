#include "sidebar.h"

#include <algorithm>

#include "animate.h"
#include "derived_name.h"
#include "draw_rotate.h"
#include "draw_shapes.h"
#include "interface_fonts.h"
#include "kit_child_window.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "kit_style.h"
#include "widget_anim_map.h"

namespace {

// The tree's child windows: no scrollbar, no wheel scrolling.
constexpr ImGuiWindowFlags kTreeChildFlags = ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
static_assert(kTreeChildFlags == 0x18);

// Sizes at scale 1 that no metric holds.
constexpr float kRowHeight = 12;        // a page's row in the tree
constexpr float kHeadingFootGap = 5;    // a heading's connector ends this far above its item's bottom
constexpr float kGroupFootGap = 7;      // a group's, this far

ImFont* TextFont()
{
    return GetInterfaceFont(InterfaceFont_Text);
}

// A glyph's width in the icon font at 10 px, in whole pixels.
float IconWidth(const char* glyph)
{
    return KitCalcTextSize(GetInterfaceFont(InterfaceFont_SmallIcon), glyph).x;
}

const ImVec4& Color(int entry)
{
    return (*gKitColorTable)[entry];
}

// The tabs' and pages' click rule. True when the entry was the selected one
// before this frame's click.
bool TakeClick(KitItem& item, int index, int* selected)
{
    const int before = *selected;
    item.Clicked = KitClicked(item.Hovered);
    if (item.Clicked)
        *selected = index;
    return index == before;
}

void DrawLabel(DrawMemo& memo, ImFont* font, const ImVec2& pos, const ImVec2& clip_max, const ImVec4& color,
               std::string_view label)
{
    MemoTextClipped(gKitState->TreeDrawList, memo, font, pos, clip_max, ColorWithGlobalAlpha(color, 1), label.data(),
                    KitLabelEnd(label), ImVec2(0, 0));
}

void DrawGlyph(ImDrawList* dl, DrawMemo& memo, InterfaceFont font, const ImRect& box, const ImVec4& color, const char* glyph,
               ImVec2 align)
{
    MemoTextClipped(dl, memo, GetInterfaceFont(font), box.Min, box.Max, ColorWithGlobalAlpha(color, 1), glyph, nullptr, align);
}

// The L-shaped line under a heading's glyph: a rounded outline whose top and
// right edges the clip cuts away. An inverted outline (a closed group's
// item is shorter than the line's start) draws nothing.
void DrawConnector(DrawMemo& memo, const ImRect& bb, float w, float top_gap, float bottom_gap, ImU32 col)
{
    ImDrawList* dl = gKitState->TreeDrawList;
    const float cx = bb.Min.x + w * 0.5f;
    const ImVec2 from(cx, bb.Min.y + w + KitScaled(top_gap));
    const ImVec2 to(cx + KitScaled(kConnectorReach), bb.Max.y - KitScaled(bottom_gap));
    if (to.y < from.y)
        return;
    dl->PushClipRect(ImVec2(cx - 1, bb.Min.y + w + KitScaled(KitMetricBase(KitMetric_SubColumnPaddingY) + 1)),
                     ImVec2(cx + KitScaled(kConnectorReach - 1), bb.Max.y + 1), true);
    MemoRect(dl, memo, from, to, col, KitMetric(KitMetric_TreeConnectorRounding), ImDrawFlags_RoundCornersBottomLeft,
             KitScaled(kHairline));
    dl->PopClipRect();
}

// The text of a heading, right of its glyph and lifted above the item.
ImVec2 HeadingTextPos(const ImRect& bb, float w)
{
    return ImVec2(bb.Min.x + w + KitMetric(KitMetric_SubColumnPaddingX), bb.Min.y - KitScaled(kTextLift));
}

// Where a heading's child window starts: under the heading's text.
void MoveToHeadingContent(const ImRect& bb, float w)
{
    ImGui::SetCursorScreenPos(ImVec2(bb.Min.x + w + KitMetric(KitMetric_SubColumnPaddingX),
                                     bb.Min.y + KitMetric(KitMetric_SectionHeadingHeight)));
}

float ContentHeightOfCurrentWindow()
{
    return ImGui::GetCurrentWindow()->ContentSize.y;
}

}  // namespace

KitItem SectionTab(std::string_view label, int index, int* selected)
{
    const float w = ImGui::GetContentRegionAvail().x;
    KitItem item = BeginKitItem(DerivedName("section_", label.data()).c_str(), ImVec2(w, w));
    SectionTabAnim& anim = FindAnimRecordMade<SectionTabAnim>(item.Id, [] {
        return SectionTabAnim{Color(KitColor_TextDim), {}};
    });
    const bool chosen = TakeClick(item, index, selected);
    AnimateColor(&anim.Color, Color(chosen ? KitColor_Accent : KitColor_TextDim), kSpeedEase);
    // The whole label: a tab's letter is never cut at "##".
    DrawGlyph(ImGui::GetWindowDrawList(), anim.GlyphMemo, InterfaceFont_Icon, item.Bb, anim.Color, label.data(),
              ImVec2(0.5f, 0.5f));
    return item;
}

void BeginSection(std::string_view title)
{
    const float s = gKitState->Scale;
    const DerivedName name("section_", title.data());
    SectionAnim& anim = FindAnimRecord<SectionAnim>(ImGui::GetCurrentWindow()->GetID(name.c_str()));
    const float w = IconWidth("K");
    const float heading = ScaledFloat(
        KitMetricBase(KitMetric_SectionHeadingHeight) + KitMetricBase(KitMetric_SectionHeadingExtra), s, true);
    const KitItem item = BeginKitItem(name.c_str(), ImVec2(ImGui::GetContentRegionAvail().x, heading + anim.ContentHeight));

    ImDrawList* dl = gKitState->TreeDrawList;
    DrawGlyph(dl, anim.GlyphMemo, InterfaceFont_SmallIcon, item.Bb, Color(KitColor_Accent), "K", ImVec2(0, 0));
    DrawLabel(anim.TitleMemo, TextFont(), HeadingTextPos(item.Bb, w), item.Bb.Max, Color(KitColor_Text), title);
    DrawConnector(anim.ConnectorMemo, item.Bb, w, KitMetricBase(KitMetric_SubColumnPaddingY), kHeadingFootGap,
                  ColorWithGlobalAlpha(Color(KitColor_Outline), 1));

    MoveToHeadingContent(item.Bb, w);
    // A height of 0 would mean "the rest of the column" to the child code.
    BeginKitChild(DerivedName("section_content_", title.data()).c_str(),
                  ImVec2(ImGui::GetContentRegionAvail().x, std::max(anim.ContentHeight, 1.0f)), ImVec2(0, 0),
                  ImVec2(0, 0), kTreeChildFlags);
    anim.ContentHeight = ContentHeightOfCurrentWindow();
}

bool BeginSubSection(std::string_view title)
{
    const float w = IconWidth("L");
    const DerivedName name("sub_section_", title.data());
    SubSectionAnim& anim = FindAnimRecordMade<SubSectionAnim>(ImGui::GetCurrentWindow()->GetID(name.c_str()), [] {
        SubSectionAnim initial;
        initial.TitleColor = initial.IconColor = Color(KitColor_TextDim);
        return initial;
    });
    const KitItem item = BeginKitItem(name.c_str(), ImVec2(ImGui::GetContentRegionAvail().x, w + anim.ItemHeight));
    const ImRect& bb = item.Bb;
    const ImRect strip(bb.Min, ImVec2(bb.Max.x, bb.Min.y + w));
    gKitState->TreeCursor = ImVec2(bb.Min.x, bb.Max.y + KitMetric(KitMetric_TreeButtonStep));

    const bool open = anim.Open;
    const float gap = KitMetric(KitMetric_SubColumnPaddingY);
    AnimateFloat(&anim.ChildHeight, open ? anim.ContentHeight : 1.0f, kSpeedEase, AnimateMode_Lerp);
    AnimateFloat(&anim.ItemHeight, open ? gap + anim.ContentHeight : 3.0f, kSpeedEase, AnimateMode_Lerp);
    AnimateFloat(&anim.OpenT, open ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);
    AnimateFloat(&anim.Chevron, open ? 1.0f : 0.0f, kSpeedEase, AnimateMode_Lerp);
    AnimateColor(&anim.TitleColor, Color(open ? KitColor_Text : KitColor_TextDim), kSpeedEase);
    AnimateColor(&anim.IconColor, Color(open ? KitColor_Accent : KitColor_TextDim), kSpeedEase);

    // A click on the header strip, by the kit's click rule: one on a window
    // lying over the strip (the search panel, a popup) is that window's alone.
    if (KitClicked(MouseInRect(strip)))
        anim.Open = !anim.Open;

    ImDrawList* dl = gKitState->TreeDrawList;
    gRotationStartVtx = dl->VtxBuffer.Size;
    DrawGlyph(dl, anim.ChevronMemo, InterfaceFont_TinyIcon, strip, anim.TitleColor, "M", ImVec2(1, 0.5f));
    RotateVertices(dl, anim.Chevron * 180 - 90, ImVec2(0, 0));
    DrawGlyph(dl, anim.GlyphMemo, InterfaceFont_SmallIcon, bb, anim.IconColor, "L", ImVec2(0, 0));
    DrawLabel(anim.TitleMemo, TextFont(), HeadingTextPos(bb, w), bb.Max, anim.TitleColor, title);
    DrawConnector(anim.ConnectorMemo, bb, w, KitMetricBase(KitMetric_SubColumnPaddingY) - 1, kGroupFootGap,
                  ColorWithGlobalAlpha(Color(KitColor_Outline), anim.OpenT));

    if (anim.OpenT < 0.01f)
        return false;
    MoveToHeadingContent(bb, w);
    KitPushStyleVar(KitStyleVar_Alpha, anim.OpenT * gKitState->SectionAlpha);
    // A height eased down to 0 would mean "the rest of the column".
    BeginKitChild(DerivedName("sub_section_content_", title.data()).c_str(),
                  ImVec2(ImGui::GetContentRegionAvail().x, std::max(anim.ChildHeight, 1.0f)), ImVec2(0, 0),
                  ImVec2(0, gap), kTreeChildFlags);
    anim.ContentHeight = ContentHeightOfCurrentWindow();
    return true;
}

void EndSubSection()
{
    EndKitChild();
    KitPopStyleVar(1);
}

KitItem SubSectionItem(std::string_view label, int index, int* selected)
{
    KitItem item = BeginKitItem(DerivedName("sub_section_l_", label.data()).c_str(),
                                ImVec2(ImGui::GetContentRegionAvail().x, KitScaled(kRowHeight)));
    SubSectionItemAnim& anim =
        FindAnimRecordMade<SubSectionItemAnim>(item.Id, [] { return SubSectionItemAnim{Color(KitColor_TextDim), {}}; });
    const bool chosen = TakeClick(item, index, selected);
    AnimateColor(&anim.Color, Color(chosen ? KitColor_Text : KitColor_TextDim), kSpeedEase);
    DrawLabel(anim.LabelMemo, TextFont(), ImVec2(item.Bb.Min.x, item.Bb.Min.y - KitScaled(kTextLift)), item.Bb.Max, anim.Color,
              label);
    return item;
}

KitItem SubSectionButton(std::string_view label, int index, int* selected, bool no_icon)
{
    KitItem item = BeginKitItem(DerivedName("sub_section_b_", label.data()).c_str(),
                                ImVec2(ImGui::GetContentRegionAvail().x, KitScaled(kRowHeight)));
    const ImVec4& dim = Color(KitColor_TextDim);
    SubSectionButtonAnim& anim =
        FindAnimRecordMade<SubSectionButtonAnim>(item.Id, [&] { return SubSectionButtonAnim{dim, dim, {}, {}}; });
    const bool chosen = TakeClick(item, index, selected);
    AnimateColor(&anim.TextColor, chosen ? Color(KitColor_Text) : dim, kSpeedEase);
    AnimateColor(&anim.IconColor, chosen ? Color(KitColor_Accent) : dim, kSpeedEase);

    const float w = IconWidth("L");
    float indent = 0;
    if (!no_icon) {
        DrawGlyph(gKitState->TreeDrawList, anim.GlyphMemo, InterfaceFont_SmallIcon, item.Bb, anim.IconColor, "L", ImVec2(0, 0));
        indent = w + KitMetric(KitMetric_SubColumnPaddingX);
    }
    DrawLabel(anim.LabelMemo, TextFont(), ImVec2(item.Bb.Min.x + indent, item.Bb.Min.y - KitScaled(kTextLift)), item.Bb.Max,
              anim.TextColor, label);
    gKitState->TreeCursor = ImVec2(item.Bb.Min.x, item.Bb.Max.y + KitMetric(KitMetric_TreeButtonStep));
    return item;
}
