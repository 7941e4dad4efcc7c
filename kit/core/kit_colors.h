// The sixteen interface colours; entry 0 is the accent.
#pragma once

#include "imgui.h"

enum KitColor_ : int {
    KitColor_Accent,
    KitColor_WindowBg,
    KitColor_PopupBg,
    KitColor_Border,
    KitColor_TabHighlight,
    KitColor_FrameBg,
    KitColor_FrameBgAlt,
    KitColor_Text,
    KitColor_TextDim,
    KitColor_FrameBorder,
    KitColor_Outline,
    KitColor_Green,
    KitColor_Amber,
    KitColor_Red,
    KitColor_Blue,
    KitColor_Purple,
    // Equals 16 and sizes the table. InitKitColorTable lists its colours in this enum's order.
    KitColor_COUNT
};

struct KitColorTable {
    ImVec4 Colors[KitColor_COUNT];
    // Unchecked index: i must lie in 0..KitColor_COUNT-1.
    const ImVec4& operator[](int i) const { return Colors[i]; }
};

// Null until InitKitColorTable runs, so lookups need it first.
extern KitColorTable* gKitColorTable;

void InitKitColorTable();
