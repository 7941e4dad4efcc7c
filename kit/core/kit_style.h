// The kit's own style block, its two override stacks and the scaling helpers.
// Kit code reads KitStyle wherever the library would read its own style.
#pragma once

#include <vector>

#include "imgui.h"

// The library's colours plus the kit's window-shadow colour after them.
enum KitCol_ : int {
    // Sits right after the library's colours, so KitStyle::Colors keeps every library colour at
    // its library index plus this one slot.
    KitCol_WindowShadow = ImGuiCol_COUNT,
    KitCol_COUNT
};

// Style-variable indices of the kit's stacks (not the library's numbering).
enum KitStyleVar_ : int {
    // Each value indexes gKitStyleVarInfo. A new variable needs its table line at the same
    // position, before KitStyleVar_COUNT.
    KitStyleVar_Alpha,
    KitStyleVar_DisabledAlpha,
    KitStyleVar_WindowPadding,
    KitStyleVar_WindowRounding,
    KitStyleVar_WindowBorderSize,
    KitStyleVar_WindowMinSize,
    KitStyleVar_WindowTitleAlign,
    KitStyleVar_ChildRounding,
    KitStyleVar_ChildBorderSize,
    KitStyleVar_PopupRounding,
    KitStyleVar_PopupBorderSize,
    KitStyleVar_FramePadding,
    KitStyleVar_FrameRounding,
    KitStyleVar_FrameBorderSize,
    KitStyleVar_ItemSpacing,
    KitStyleVar_ItemInnerSpacing,
    KitStyleVar_IndentSpacing,
    KitStyleVar_CellPadding,
    KitStyleVar_ScrollbarSize,
    KitStyleVar_ScrollbarRounding,
    KitStyleVar_GrabMinSize,
    KitStyleVar_GrabRounding,
    KitStyleVar_TabRounding,
    KitStyleVar_TabBorderSize,
    KitStyleVar_TabBarBorderSize,
    KitStyleVar_TabBarOverlineSize,
    KitStyleVar_TableAngledHeadersAngle,
    KitStyleVar_TableAngledHeadersTextAlign,
    KitStyleVar_ButtonTextAlign,
    KitStyleVar_SelectableTextAlign,
    KitStyleVar_SeparatorTextBorderSize,
    KitStyleVar_SeparatorTextAlign,
    KitStyleVar_SeparatorTextPadding,
    KitStyleVar_WindowShadowSize,
    KitStyleVar_WindowShadowOffset,
    KitStyleVar_ScrollbarPadding,
    KitStyleVar_ScrollbarSpacing,
    // Sizes the info table and bounds every valid index: valid ones lie in 0..KitStyleVar_COUNT-1.
    KitStyleVar_COUNT
};

// The library's default tooltip hover rules.
constexpr ImGuiHoveredFlags kTooltipMouseHoverFlags =
    ImGuiHoveredFlags_Stationary | ImGuiHoveredFlags_DelayShort | ImGuiHoveredFlags_AllowWhenDisabled;
constexpr ImGuiHoveredFlags kTooltipNavHoverFlags =
    ImGuiHoveredFlags_NoSharedDelay | ImGuiHoveredFlags_DelayNormal | ImGuiHoveredFlags_AllowWhenDisabled;
// Pins both flag sums to fixed values, so a change in the library's flag values stops the build.
static_assert(kTooltipMouseHoverFlags == 0xA400 && kTooltipNavHoverFlags == 0x30400);

// The push routines reach the float and ImVec2 fields through byte offsets. A field's type must
// therefore agree with its Count in gKitStyleVarInfo, and moving or retyping a field changes what
// its index addresses.
struct KitStyle {
    float Alpha = 1.0f;
    float DisabledAlpha = 0.6f;
    ImVec2 WindowPadding{8, 8};
    float WindowRounding = 0;
    float WindowBorderSize = 1;
    ImVec2 WindowMinSize{32, 32};
    ImVec2 WindowTitleAlign{0, 0.5f};
    int WindowMenuButtonPosition = ImGuiDir_Left;
    float ChildRounding = 0;
    float ChildBorderSize = 1;
    float PopupRounding = 0;
    float PopupBorderSize = 1;
    ImVec2 FramePadding{4, 3};
    float FrameRounding = 0;
    float FrameBorderSize = 0;
    ImVec2 ItemSpacing{8, 4};
    ImVec2 ItemInnerSpacing{4, 4};
    ImVec2 CellPadding{4, 2};
    ImVec2 TouchExtraPadding{0, 0};
    float IndentSpacing = 21;
    float ColumnsMinSpacing = 6;
    float ScrollbarSize = 14;
    float ScrollbarRounding = 9;
    float GrabMinSize = 12;
    float GrabRounding = 0;
    float LogSliderDeadzone = 4;
    float TabRounding = 4;
    float TabBorderSize = 0;
    float TabMinWidthForCloseButton = 0;
    float TabBarBorderSize = 1;
    float TabBarOverlineSize = 2;
    float TableAngledHeadersAngle = 0.61086524f;  // 35 degrees
    ImVec2 TableAngledHeadersTextAlign{0.5f, 0};
    int ColorButtonPosition = ImGuiDir_Right;
    ImVec2 ButtonTextAlign{0.5f, 0.5f};
    ImVec2 SelectableTextAlign{0, 0};
    float SeparatorTextBorderSize = 3;
    ImVec2 SeparatorTextAlign{0, 0.5f};
    ImVec2 SeparatorTextPadding{20, 3};
    float WindowShadowSize = 100;
    ImVec2 WindowShadowOffset{0, 0};
    ImVec2 ScrollbarPadding{6, 6};
    float ScrollbarSpacing = 6;
    ImVec2 DisplayWindowPadding{19, 19};
    ImVec2 DisplaySafeAreaPadding{3, 3};
    float MouseCursorScale = 1;
    bool AntiAliasedLines = true;
    bool AntiAliasedLinesUseTex = true;
    bool AntiAliasedFill = true;
    float CurveTessellationTol = 1.25f;
    float CircleTessellationMaxError = 0.30f;
    // One entry more than the library's list, for the window-shadow colour.
    ImVec4 Colors[KitCol_COUNT];
    float HoverStationaryDelay = 0.15f;
    float HoverDelayShort = 0.15f;
    float HoverDelayNormal = 0.40f;
    int HoverFlagsForTooltipMouse = kTooltipMouseHoverFlags;
    int HoverFlagsForTooltipNav = kTooltipNavHoverFlags;

    // Members keep the initialisers above; only Colors is filled in the constructor.
    KitStyle();
};

// One saved value per push: the variable's index and up to two floats that the matching pop writes
// back.
struct KitStyleMod {
    int VarIdx;
    float Backup[2];
};

// The colour before a push, written back by the pop unless the index was out of range.
struct KitColorMod {
    int ColorIdx;
    ImVec4 Backup;
};

// Where style variable i lives in KitStyle and how many floats it has.
struct KitStyleVarInfo {
    // Number of floats at Offset: 1 for a float field, 2 for an ImVec2.
    int Count;
    unsigned Offset;
    // The byte offset is applied to the start of the block. For Count 2 the float after the
    // returned pointer is y.
    float* Get(KitStyle* style) const { return reinterpret_cast<float*>(reinterpret_cast<unsigned char*>(style) + Offset); }
};

extern const KitStyleVarInfo gKitStyleVarInfo[KitStyleVar_COUNT];
// Shared by every push and pop. Pops undo the newest entry first, so nested pushes must be popped
// in reverse order.
extern std::vector<KitStyleMod> gKitStyleVarStack;
extern std::vector<KitColorMod> gKitColorStack;

// The style block the kit reads (inside the UI state).
KitStyle& GetKitStyle();

// Meant for one-float variables; two-float ones take the ImVec2 overload.
void KitPushStyleVar(int idx, float value);
void KitPushStyleVar(int idx, const ImVec2& value);
// Undoes the newest count pushes, stopping early if the stack empties.
void KitPopStyleVar(int count = 1);
// col is the packed 32-bit form; the slot keeps it as four floats in 0..1.
void KitPushStyleColor(int idx, ImU32 col);
void KitPopStyleColor(int count = 1);

// Rescales the scaled part of KitStyle from the UI state's base values.
void ApplyStyleScale();

// Multiplies each coordinate by s and rounds it half away from zero; ScaledVecXY takes the two
// coordinates as separate floats.
ImVec2 ScaledVec(const ImVec2& v, float s);
ImVec2 ScaledVecXY(float x, float y, float s);
// Rounds half away from zero only when round_it is set.
float ScaledFloat(float v, float s, bool round_it);
