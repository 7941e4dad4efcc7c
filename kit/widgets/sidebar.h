// The two navigation columns: square icon tabs that choose a section, and the
// section's tree: a heading with an L-shaped connector, groups that open and
// close with an eased height and a turning chevron, the pages inside a group
// and pages without one. A click on a tab or page writes its index into the
// caller's selected value. Labels are views of NUL-terminated texts.
#pragma once

#include <string_view>

#include "draw_memo.h"
#include "imgui.h"
#include "kit_child_window.h"
#include "kit_item.h"

struct SectionTabAnim {
    ImVec4 Color;
    DrawMemo GlyphMemo;  // the letter as last drawn
};

struct SectionAnim {
    float ContentHeight = 0;  // the section child's content, as last measured
    DrawMemo GlyphMemo;       // the glyph, heading and connector as last drawn
    DrawMemo TitleMemo;
    DrawMemo ConnectorMemo;
};

struct SubSectionAnim {
    float ContentHeight = 0;  // the group child's content, as last measured
    float ChildHeight = 1.0f;
    float ItemHeight = 3.0f;  // what the group occupies below its header strip
    float OpenT = 0;          // open amount: fade and visibility
    float Chevron = 0;        // the chevron's turn
    bool Open = false;
    ImVec4 TitleColor;
    ImVec4 IconColor;
    DrawMemo ChevronMemo;  // the chevron, glyph, title and connector as last drawn
    DrawMemo GlyphMemo;
    DrawMemo TitleMemo;
    DrawMemo ConnectorMemo;
};

struct SubSectionItemAnim {
    ImVec4 Color;
    DrawMemo LabelMemo;  // the label as last drawn
};

struct SubSectionButtonAnim {
    ImVec4 TextColor;
    ImVec4 IconColor;
    DrawMemo GlyphMemo;  // the glyph and label as last drawn
    DrawMemo LabelMemo;
};

// One square tab as wide as the column's content, showing `label` whole in
// the icon font.
KitItem SectionTab(std::string_view label, int index, int* selected);

// The section's heading; opens the section's child window, which the caller
// closes with EndKitChild.
void BeginSection(std::string_view title);

// A group's header. True when its child window was opened: the caller then
// draws the group's pages and calls EndSubSection.
bool BeginSubSection(std::string_view title);
void EndSubSection();

// A page inside an open group; index is the page id.
KitItem SubSectionItem(std::string_view label, int index, int* selected);
// A page outside any group; no_icon drops the leading glyph and its gap.
KitItem SubSectionButton(std::string_view label, int index, int* selected, bool no_icon);
