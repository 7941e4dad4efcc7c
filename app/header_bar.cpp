#include "header_bar.h"

#include <string_view>

#include "draw_memo.h"
#include "draw_shapes.h"
#include "interface_fonts.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_style.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

// Sizes at scale 1 that no metric holds.
constexpr float kLogoSide = 45;
constexpr float kLogoRounding = 6;
constexpr float kConnectorGap = 5;  // the connector starts this far below its glyph and ends this far above
                                    // the strip's inset; the clip starts a pixel lower, hiding its top edge

// What the header drew last, for frames that draw it again unchanged.
struct HeaderBarMemos {
    DrawMemo Backgrounds[3];
    DrawMemo Lines[3];
    DrawMemo Logo;
    DrawMemo Glyphs[3];  // the breadcrumb's section, level and page glyphs
    DrawMemo Texts[3];   // its section, group or page, and page texts
    DrawMemo Connector;
};

// The displayed section, or null when the index names none.
const Section* DisplayedSectionOf(const UiState& ui)
{
    const int d = ui.DisplayedSection;
    if (d < 0 || d >= static_cast<int>(ui.Sections.Items.size()) || d >= static_cast<int>(ui.DisplayedPage.size()))
        return nullptr;
    return &ui.Sections.Items[d];
}

// The group row and its child page row that show `page`, or nulls.
struct GroupedPage {
    const SubSection* Group = nullptr;
    const SubSection* Page = nullptr;
};

GroupedPage FindGroupedPage(const Section& section, int page)
{
    for (const SubSection& row : section.SubSections)
        if (row.HasChildren)
            for (const SubSection& child : row.Children)
                if (child.PageId == page)
                    return {&row, &child};
    return {};
}

// Views into the navigation model, which never changes while the program
// runs: the header reads them every frame without copying.
std::string_view CurrentGroupName(const UiState& ui)
{
    const Section* section = DisplayedSectionOf(ui);
    if (section == nullptr)
        return {};
    const GroupedPage found = FindGroupedPage(*section, ui.DisplayedPage[ui.DisplayedSection]);
    return found.Group ? std::string_view(found.Group->Name) : std::string_view();
}

// A group's own page id (its first child's) never counts: only the pages.
std::string_view CurrentItemName(const UiState& ui)
{
    const Section* section = DisplayedSectionOf(ui);
    if (section == nullptr)
        return {};
    const int page = ui.DisplayedPage[ui.DisplayedSection];
    if (const GroupedPage found = FindGroupedPage(*section, page); found.Page)
        return found.Page->Name;
    for (const SubSection& row : section->SubSections)
        if (!row.HasChildren && row.PageId == page)
            return row.Name;
    return {};
}

float Base(KitMetricId entry)
{
    return KitMetricBase(entry);
}

ImU32 TableColor(int entry, float factor = 1)
{
    return ColorWithGlobalAlpha((*gKitColorTable)[entry], factor);
}

ImFont* TextFont()
{
    return GetInterfaceFont(InterfaceFont_Text);
}

void DrawText(ImDrawList* dl, DrawMemo& memo, ImFont* font, const ImVec2& from, const ImVec2& to, ImU32 col,
              std::string_view text, ImVec2 align)
{
    MemoTextClipped(dl, memo, font, from, to, col, text.data(), text.data() + text.size(), align);
}

void DrawBackgrounds(ImDrawList* dl, HeaderBarMemos& memos, const ImVec2& p, const ImVec2& size, float h, float c)
{
    const float rounding = GetKitStyle().WindowRounding;
    MemoRectFilled(dl, memos.Backgrounds[0], ImVec2(p.x + c, p.y + h), p + size, TableColor(KitColor_WindowBg),
                   rounding, ImDrawFlags_RoundCornersBottomRight);
    MemoRectFilled(dl, memos.Backgrounds[1], p, ImVec2(p.x + c, p.y + size.y), TableColor(KitColor_PopupBg), rounding,
                   ImDrawFlags_RoundCornersLeft);
    MemoRectFilled(dl, memos.Backgrounds[2], ImVec2(p.x + c, p.y), ImVec2(p.x + size.x, p.y + h),
                   TableColor(KitColor_PopupBg), rounding, ImDrawFlags_RoundCornersTopRight);
}

void DrawLines(ImDrawList* dl, HeaderBarMemos& memos, const ImVec2& p, const ImVec2& size, float h, float c)
{
    const ImU32 col = TableColor(KitColor_Border);
    const float thickness = KitScaled(kHairline);
    MemoLine(dl, memos.Lines[0], ImVec2(p.x + h - 1, p.y), ImVec2(p.x + h - 1, p.y + size.y), col, thickness);
    MemoLine(dl, memos.Lines[1], ImVec2(p.x + c - 1, p.y), ImVec2(p.x + c - 1, p.y + size.y), col, thickness);
    MemoLine(dl, memos.Lines[2], ImVec2(p.x, p.y + h - 1), ImVec2(p.x + size.x, p.y + h - 1), col, thickness);
}

// The logo texture as a rounded square, or the accent "A" while there is none.
void DrawLogo(ImDrawList* dl, DrawMemo& memo, const ImVec2& p, float h)
{
    const ImTextureID texture = gUiState->Kit.LogoTexture;
    if (texture == nullptr) {
        DrawText(dl, memo, GetInterfaceFont(InterfaceFont_LogoIcon), p, ImVec2(p.x + h, p.y + h), TableColor(KitColor_Accent), "A",
                 ImVec2(0.5f, 0.5f));
        return;
    }
    const float side = KitScaled(kLogoSide);
    const float inset = (h - side) * 0.5f;
    dl->AddImageRounded(texture, ImVec2(p.x + inset, p.y + inset), ImVec2(p.x + inset + side, p.y + inset + side),
                        ImVec2(0, 0), ImVec2(1, 1), ColorWithGlobalAlpha(ImVec4(1, 1, 1, 1), 1), KitScaled(kLogoRounding),
                        ImDrawFlags_RoundCornersAll);
}

// Section icon and name, an L-shaped connector, and one or two levels below
// it: the group (when the page lies in one) and the page.
void DrawBreadcrumb(ImDrawList* dl, HeaderBarMemos& memos, const ImRect& r, float w, const Section& section)
{
    const UiState& ui = *gUiState;
    const float inset = Base(KitMetric_HeaderInset);
    const float level = Base(KitMetric_HeaderLevelOffset);
    const float gap = Base(KitMetric_HeaderGap);
    const ImU32 accent = TableColor(KitColor_Accent);

    DrawText(dl, memos.Glyphs[0], GetInterfaceFont(InterfaceFont_SmallIcon), ImVec2(r.Min.x + KitScaled(inset), r.Min.y + KitScaled(inset)), r.Max, accent,
             "K", ImVec2(0, 0));
    DrawText(dl, memos.Texts[0], TextFont(), ImVec2(r.Min.x + w + KitScaled(inset + gap), r.Min.y + KitScaled(inset - kTextLift)), r.Max,
             TableColor(KitColor_Text), section.Name, ImVec2(0, 0));

    const float stroke_x = r.Min.x + KitScaled(inset) + w / 2;
    dl->PushClipRect(ImVec2(stroke_x - 1, r.Min.y + KitScaled(inset + kConnectorGap + 1) + w),
                     ImVec2(r.Min.x + KitScaled(inset + kConnectorReach - 1) + w / 2, r.Max.y - KitScaled(inset) + 1),
                     true);
    MemoRect(dl, memos.Connector, ImVec2(stroke_x, r.Min.y + KitScaled(inset + kConnectorGap) + w),
             ImVec2(r.Min.x + KitScaled(inset + kConnectorReach) + w / 2, r.Max.y - KitScaled(inset + kConnectorGap)), TableColor(KitColor_Outline),
             KitMetric(KitMetric_HeaderConnectorRounding), ImDrawFlags_RoundCornersBottomLeft, KitScaled(kHairline));
    dl->PopClipRect();

    // Glyphs sit on the connector's level, texts 2 px lower.
    const ImVec2 glyph_max(r.Max.x, r.Max.y - KitScaled(inset));
    const ImVec2 text_max(r.Max.x, r.Max.y - KitScaled(inset - kTextLift));
    const std::string_view group = CurrentGroupName(ui);
    const std::string_view page = CurrentItemName(ui);
    const bool grouped = !group.empty();
    DrawText(dl, memos.Glyphs[1], GetInterfaceFont(InterfaceFont_SmallIcon), ImVec2(r.Min.x + KitScaled(inset + level), r.Min.y), glyph_max, accent,
             grouped ? "K" : "L", ImVec2(0, 1));
    DrawText(dl, memos.Texts[1], TextFont(), ImVec2(r.Min.x + KitScaled(inset + level + gap) + w, r.Min.y), text_max,
             TableColor(KitColor_Text, grouped ? 1 : ui.Kit.PageAlpha), grouped ? group : page, ImVec2(0, 1));
    if (!grouped)
        return;
    const float gw = KitCalcTextSize(TextFont(), group.data()).x;
    DrawText(dl, memos.Glyphs[2], GetInterfaceFont(InterfaceFont_SmallIcon), ImVec2(r.Min.x + KitScaled(inset + level + 2 * gap) + w + gw, r.Min.y),
             glyph_max, accent, "L", ImVec2(0, 1));
    DrawText(dl, memos.Texts[2], TextFont(), ImVec2(r.Min.x + KitScaled(inset + level + 3 * gap) + 2 * w + gw, r.Min.y),
             text_max, TableColor(KitColor_Text, ui.Kit.PageAlpha), page, ImVec2(0, 1));
}

}  // namespace

std::string GetCurrentGroupName()
{
    return std::string(CurrentGroupName(*gUiState));
}

std::string GetCurrentItemName()
{
    return std::string(CurrentItemName(*gUiState));
}

void HeaderBar()
{
    const UiState& ui = *gUiState;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    ImDrawList* dl = window->DrawList;
    const ImVec2 p = window->Pos;
    const ImVec2 size = window->Size;
    const float h = KitScaled(ui.HeaderHeight);
    const float c = KitScaled(ui.HeaderHeight + ui.SubColumnWidth);
    HeaderBarMemos& memos = FindAnimRecord<HeaderBarMemos>(window->GetID("##header_bar"));

    DrawBackgrounds(dl, memos, p, size, h, c);
    DrawLines(dl, memos, p, size, h, c);
    DrawLogo(dl, memos.Logo, p, h);

    const float w = KitCalcTextSize(GetInterfaceFont(InterfaceFont_SmallIcon), "K").x;
    const Section* section = DisplayedSectionOf(ui);
    if (section == nullptr || section->SubSections.empty())
        return;
    KitPushStyleVar(KitStyleVar_Alpha, ui.Kit.SectionAlpha);
    DrawBreadcrumb(dl, memos, ImRect(ImVec2(p.x + c, p.y), ImVec2(p.x + size.x, p.y + h)), w, *section);
    KitPopStyleVar(1);
}
