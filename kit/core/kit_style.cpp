/*
 * Keeps the kit's own copy of the library's style variables and colours, with push and pop stacks
 * that save a value before overwriting it and restore values newest first. A table built with
 * offsetof maps each style-variable index to a byte offset in KitStyle and the number of floats
 * there, so one push and one pop routine serve every field. All reads and writes go through
 * GetKitStyle, the style inside the global state, so gKitState must be set before any push, pop or
 * rescale. ApplyStyleScale rebuilds the scaled fields from the state's base values, rounding half
 * away from zero.
 */
#include "kit_style.h"

#include <cmath>
#include <cstddef>

#include "kit_state.h"
#include "round_half_away.h"

// Count must match the field's type: 1 for a float, 2 for an ImVec2, whose x and y are then
// reached as two adjacent floats.
#define KIT_VAR(count, field) KitStyleVarInfo{count, static_cast<unsigned>(offsetof(KitStyle, field))}
// Entries must follow the KitStyleVar_ order one for one. A missing or swapped line makes an index
// address a different field.
const KitStyleVarInfo gKitStyleVarInfo[KitStyleVar_COUNT] = {
    KIT_VAR(1, Alpha),
    KIT_VAR(1, DisabledAlpha),
    KIT_VAR(2, WindowPadding),
    KIT_VAR(1, WindowRounding),
    KIT_VAR(1, WindowBorderSize),
    KIT_VAR(2, WindowMinSize),
    KIT_VAR(2, WindowTitleAlign),
    KIT_VAR(1, ChildRounding),
    KIT_VAR(1, ChildBorderSize),
    KIT_VAR(1, PopupRounding),
    KIT_VAR(1, PopupBorderSize),
    KIT_VAR(2, FramePadding),
    KIT_VAR(1, FrameRounding),
    KIT_VAR(1, FrameBorderSize),
    KIT_VAR(2, ItemSpacing),
    KIT_VAR(2, ItemInnerSpacing),
    KIT_VAR(1, IndentSpacing),
    KIT_VAR(2, CellPadding),
    KIT_VAR(1, ScrollbarSize),
    KIT_VAR(1, ScrollbarRounding),
    KIT_VAR(1, GrabMinSize),
    KIT_VAR(1, GrabRounding),
    KIT_VAR(1, TabRounding),
    KIT_VAR(1, TabBorderSize),
    KIT_VAR(1, TabBarBorderSize),
    KIT_VAR(1, TabBarOverlineSize),
    KIT_VAR(1, TableAngledHeadersAngle),
    KIT_VAR(2, TableAngledHeadersTextAlign),
    KIT_VAR(2, ButtonTextAlign),
    KIT_VAR(2, SelectableTextAlign),
    KIT_VAR(1, SeparatorTextBorderSize),
    KIT_VAR(2, SeparatorTextAlign),
    KIT_VAR(2, SeparatorTextPadding),
    KIT_VAR(1, WindowShadowSize),
    KIT_VAR(2, WindowShadowOffset),
    KIT_VAR(2, ScrollbarPadding),
    KIT_VAR(1, ScrollbarSpacing),
};
#undef KIT_VAR

KitStyle::KitStyle()
{
    // The library's dark palette, and a soft dark shadow in the kit's slot.
    const ImGuiStyle library_defaults;
    // The default-constructed ImGuiStyle supplies the colours. The copy covers indices
    // 0..ImGuiCol_COUNT-1, and the one extra kit slot is set separately.
    for (int i = 0; i < ImGuiCol_COUNT; i++)
        Colors[i] = library_defaults.Colors[i];
    Colors[KitCol_WindowShadow] = ImVec4(0.08f, 0.08f, 0.08f, 0.35f);
}

KitStyle& GetKitStyle()
{
    // Resolved through gKitState on every call, so pushes and pops act on whatever state the
    // pointer names at that moment.
    return gKitState->Style;
}

// An index outside the table would read and write past the style block. A
// push with one is caught in builds with assertions; without them it writes
// nothing, and its entry stays on the stack so that its pop pairs with it.
static bool VarIndexValid(int idx)
{
    return idx >= 0 && idx < KitStyleVar_COUNT;
}

static bool ColorIndexValid(int idx)
{
    return idx >= 0 && idx < KitCol_COUNT;
}

// Pushes take the float count from the table, so a value of the wrong form
// can never write past its variable into a neighbouring field.
void KitPushStyleVar(int idx, float value)
{
    IM_ASSERT(VarIndexValid(idx) && "KitPushStyleVar: no such style variable");
    if (!VarIndexValid(idx)) {
        gKitStyleVarStack.push_back(KitStyleMod{idx, {0.0f, 0.0f}});
        return;
    }
    const KitStyleVarInfo& info = gKitStyleVarInfo[idx];
    // Both floats are backed up whatever the count, so the pop restores what was there.
    IM_ASSERT(info.Count == 1 && "KitPushStyleVar: this variable takes an ImVec2");
    float* var = info.Get(&GetKitStyle());
    // Backup[1] is zero for one-float variables, and the pop never writes it back for them because
    // it checks Count as well.
    KitStyleMod mod{idx, {var[0], info.Count == 2 ? var[1] : 0.0f}};
    gKitStyleVarStack.push_back(mod);
    var[0] = value;
}

void KitPushStyleVar(int idx, const ImVec2& value)
{
    IM_ASSERT(VarIndexValid(idx) && "KitPushStyleVar: no such style variable");
    if (!VarIndexValid(idx)) {
        gKitStyleVarStack.push_back(KitStyleMod{idx, {0.0f, 0.0f}});
        return;
    }
    const KitStyleVarInfo& info = gKitStyleVarInfo[idx];
    IM_ASSERT(info.Count == 2 && "KitPushStyleVar: this variable takes a float");
    float* var = info.Get(&GetKitStyle());
    KitStyleMod mod{idx, {var[0], info.Count == 2 ? var[1] : 0.0f}};
    gKitStyleVarStack.push_back(mod);
    var[0] = value.x;
    // Only x goes to a one-float variable; y is dropped.
    if (info.Count == 2)
        var[1] = value.y;
}

void KitPopStyleVar(int count)
{
    IM_ASSERT(count <= static_cast<int>(gKitStyleVarStack.size()) && "KitPopStyleVar: more pops than pushes");
    // Stops once the stack is empty. For example, count 3 with two entries pops two and stops.
    for (; count > 0 && !gKitStyleVarStack.empty(); count--) {
        const KitStyleMod& mod = gKitStyleVarStack.back();
        // Entries left by a push with a bad index are discarded without touching the style.
        if (VarIndexValid(mod.VarIdx)) {
            const KitStyleVarInfo& info = gKitStyleVarInfo[mod.VarIdx];
            float* var = info.Get(&GetKitStyle());
            var[0] = mod.Backup[0];
            if (info.Count == 2)
                var[1] = mod.Backup[1];
        }
        gKitStyleVarStack.pop_back();
    }
}

void KitPushStyleColor(int idx, ImU32 col)
{
    IM_ASSERT(ColorIndexValid(idx) && "KitPushStyleColor: no such colour");
    if (!ColorIndexValid(idx)) {
        gKitColorStack.push_back(KitColorMod{idx, ImVec4()});
        return;
    }
    ImVec4& slot = GetKitStyle().Colors[idx];
    gKitColorStack.push_back(KitColorMod{idx, slot});
    constexpr float k = 1.0f / 255.0f;
    // The low byte becomes x, then y and z, and the top byte becomes w; 0xFF0000FF gives (1, 0, 0,
    // 1).
    slot = ImVec4(static_cast<float>(col & 0xFF) * k, static_cast<float>((col >> 8) & 0xFF) * k,
                  static_cast<float>((col >> 16) & 0xFF) * k, static_cast<float>((col >> 24) & 0xFF) * k);
}

void KitPopStyleColor(int count)
{
    IM_ASSERT(count <= static_cast<int>(gKitColorStack.size()) && "KitPopStyleColor: more pops than pushes");
    // Same early stop as the style-variable pop: never pops past an empty stack.
    for (; count > 0 && !gKitColorStack.empty(); count--) {
        const KitColorMod& mod = gKitColorStack.back();
        if (ColorIndexValid(mod.ColorIdx))
            GetKitStyle().Colors[mod.ColorIdx] = mod.Backup;
        gKitColorStack.pop_back();
    }
}

ImVec2 ScaledVec(const ImVec2& v, float s)
{
    // Each component is rounded on its own: (1.5, 2.5) at scale 1 gives (2, 3).
    return ImVec2(RoundHalfAway(v.x * s), RoundHalfAway(v.y * s));
}

ImVec2 ScaledVecXY(float x, float y, float s)
{
    return ImVec2(RoundHalfAway(x * s), RoundHalfAway(y * s));
}

float ScaledFloat(float v, float s, bool round_it)
{
    // With round_it false the fractional product stays: 3 at scale 1.25 is 3.75 rather than 4.
    return round_it ? RoundHalfAway(v * s) : v * s;
}

void ApplyStyleScale()
{
    // Base values are read from, and the scaled style written into, the same state object.
    const KitState& ui = *gKitState;
    const float s = ui.Scale;
    KitStyle& style = gKitState->Style;
    style.WindowPadding = ScaledVec(ui.BaseWindowPadding, s);
    style.ItemSpacing = ScaledVec(ui.BaseItemSpacing, s);
    style.WindowShadowSize = ScaledFloat(ui.BaseWindowShadowSize, s, true);
    style.WindowBorderSize = ScaledFloat(ui.BaseWindowBorderSize, s, true);
    style.WindowRounding = ScaledFloat(ui.BaseWindowRounding, s, true);
    style.ScrollbarSize = ScaledFloat(ui.BaseScrollbarSize, s, true);
    style.ScrollbarSpacing = ScaledFloat(ui.BaseScrollbarSpacing, s, true);
    style.ScrollbarPadding = ScaledVec(ui.BaseScrollbarPadding, s);
    // Derived from the unrounded product. Base 10 at scale 1.25 gives 6.25, which rounds to 6,
    // while half of the rounded ScrollbarSize (13) would round to 7.
    style.ScrollbarRounding = RoundHalfAway(ui.BaseScrollbarSize * 0.5f * s);
}
