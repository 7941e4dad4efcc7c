// Child windows: the library's child rules, opened with the kit's own window
// begin and laid out in the parent with the kit's item size.
#include <cfloat>
#include <cstring>

#include "kit_layout.h"
#include "kit_style.h"
#include "kit_window.h"
#include "kit_window_parts.h"

namespace {

// Window flag bits the kit's callers use in their older meaning: bit 30 asks
// for window padding on a borderless child, bit 31 for flattened navigation.
constexpr ImGuiWindowFlags kLegacyAlwaysUseWindowPadding = 1 << 30;
constexpr ImGuiWindowFlags kLegacyNavFlattened = static_cast<ImGuiWindowFlags>(1u << 31);

// A child's window is remembered in its parent's storage under a key made
// from the child's id, so that the child's long name is hashed only by the
// library's begin, not a second time to find the window before it.
ImGuiID ChildWindowKey(ImGuiID child_id)
{
    return KitStorageKey(child_id, 0x4B697443u);
}

ImGuiWindow* FindChildWindow(ImGuiWindow* parent, ImGuiID child_id, const char* name)
{
    const ImGuiID window_id = static_cast<ImGuiID>(parent->StateStorage.GetInt(ChildWindowKey(child_id), 0));
    ImGuiWindow* window = window_id != 0 ? ImGui::FindWindowByID(window_id) : nullptr;
    if (window != nullptr && std::strcmp(window->Name, name) == 0)
        return window;
    window = ImGui::FindWindowByName(name);
    if (window != nullptr)
        parent->StateStorage.SetInt(ChildWindowKey(child_id), static_cast<int>(window->ID));
    return window;
}

}  // namespace

bool KitBeginChildEx(const char* name, ImGuiID id, const ImVec2& size_arg, ImGuiChildFlags child_flags,
                     ImGuiWindowFlags window_flags)
{
    ImGuiContext& g = *GImGui;
    ImGuiWindow* parent = g.CurrentWindow;
    IM_ASSERT(id != 0);

    if (window_flags & kLegacyAlwaysUseWindowPadding)
        child_flags |= ImGuiChildFlags_AlwaysUseWindowPadding;
    if (window_flags & kLegacyNavFlattened)
        window_flags |= ImGuiWindowFlags_NavFlattened;  // this library keeps flattening as a window flag
    if (child_flags & ImGuiChildFlags_AutoResizeX)
        child_flags &= ~ImGuiChildFlags_ResizeX;
    if (child_flags & ImGuiChildFlags_AutoResizeY)
        child_flags &= ~ImGuiChildFlags_ResizeY;

    window_flags |= ImGuiWindowFlags_ChildWindow | ImGuiWindowFlags_NoTitleBar;
    window_flags |= parent->Flags & ImGuiWindowFlags_NoMove;
    if (child_flags & (ImGuiChildFlags_AutoResizeX | ImGuiChildFlags_AutoResizeY | ImGuiChildFlags_AlwaysAutoResize))
        window_flags |= ImGuiWindowFlags_AlwaysAutoResize;
    if ((child_flags & (ImGuiChildFlags_ResizeX | ImGuiChildFlags_ResizeY)) == 0)
        window_flags |= ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings;

    g.NextWindowData.Flags |= ImGuiNextWindowDataFlags_HasChildFlags;
    g.NextWindowData.ChildFlags = child_flags;

    const ImVec2 avail = KitGetContentRegionAvail();
    const float default_w = (child_flags & ImGuiChildFlags_AutoResizeX) ? 0.0f : avail.x;
    const float default_h = (child_flags & ImGuiChildFlags_AutoResizeY) ? 0.0f : avail.y;
    KitSetNextWindowSize(ImGui::CalcItemSize(size_arg, default_w, default_h));

    // The id is part of the name, so equal names in different scopes differ.
    const char* window_name = nullptr;
    if (name != nullptr)
        ImFormatStringToTempBuffer(&window_name, nullptr, "%s/%s_%08X", parent->Name, name, id);
    else
        ImFormatStringToTempBuffer(&window_name, nullptr, "%s/%08X", parent->Name, id);

    KitStyle& style = GetKitStyle();
    const float backup_border = style.ChildBorderSize;
    if ((child_flags & ImGuiChildFlags_Border) == 0)
        style.ChildBorderSize = 0.0f;
    const bool visible = KitBeginWindow(window_name, FindChildWindow(parent, id, window_name), window_flags);
    style.ChildBorderSize = backup_border;

    ImGuiWindow* child = g.CurrentWindow;
    child->ChildId = id;
    if (child->BeginCount == 1)
        parent->DC.CursorPos = child->Pos;

    // Entering the child by keyboard: focus it and start navigation inside,
    // holding a stand-in active id so the key press does not activate an item.
    const ImGuiID activation_id = ImHashStr("##Child", 0, id);
    if (g.ActiveId == activation_id)
        ImGui::ClearActiveID();
    const bool flattened = (window_flags & ImGuiWindowFlags_NavFlattened) != 0;
    if (g.NavActivateId == id && !flattened &&
        (child->DC.NavLayersActiveMask != 0 || child->DC.NavWindowHasScrollY)) {
        ImGui::FocusWindow(child);
        ImGui::NavInitWindow(child, false);
        ImGui::SetActiveID(activation_id, child);
        g.ActiveIdSource = g.NavInputSource;
    }
    return visible;
}

void KitEndChild()
{
    ImGuiContext& g = *GImGui;
    ImGuiWindow* child = g.CurrentWindow;
    IM_ASSERT(!g.WithinEndChild);
    IM_ASSERT((child->Flags & ImGuiWindowFlags_ChildWindow) && "KitEndChild without a child window");

    g.WithinEndChild = true;
    const ImVec2 child_size = child->Size;
    ImGui::End();
    if (child->BeginCount == 1) {
        ImGuiWindow* parent = g.CurrentWindow;
        const ImRect bb(parent->DC.CursorPos, parent->DC.CursorPos + child_size);
        KitItemSize(child_size, -1.0f);
        const bool flattened = (child->Flags & ImGuiWindowFlags_NavFlattened) != 0;
        if ((child->DC.NavLayersActiveMask != 0 || child->DC.NavWindowHasScrollY) && !flattened) {
            ImGui::ItemAdd(bb, child->ChildId);
            ImGui::RenderNavHighlight(bb, child->ChildId);
            // A child that can only scroll keeps a thin highlight while browsed.
            if (child->DC.NavLayersActiveMask == 0 && child == g.NavWindow)
                ImGui::RenderNavHighlight(ImRect(bb.Min - ImVec2(2, 2), bb.Max + ImVec2(2, 2)), g.NavId,
                                          ImGuiNavHighlightFlags_TypeThin);
        } else {
            ImGui::ItemAdd(bb, child->ChildId, nullptr, ImGuiItemFlags_NoNav);
            if (flattened)
                parent->DC.NavLayersActiveMaskNext |= child->DC.NavLayersActiveMaskNext;
        }
        if (g.HoveredWindow == child)
            g.LastItemData.StatusFlags |= ImGuiItemStatusFlags_HoveredWindow;
    }
    g.WithinEndChild = false;
    g.LogLinePosY = -FLT_MAX;
}

void BeginKitChild(std::string_view label, const ImVec2& size, const ImVec2& window_padding,
                   const ImVec2& item_spacing, ImGuiWindowFlags flags)
{
    KitPushStyleVar(KitStyleVar_WindowPadding, window_padding);
    const ImGuiID id = ImGui::GetCurrentWindow()->GetID(label.data());
    KitBeginChildEx(label.data(), id, size, ImGuiChildFlags_None,
                    flags | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                        kLegacyAlwaysUseWindowPadding);
    KitPushStyleVar(KitStyleVar_ItemSpacing, item_spacing);
}

void EndKitChild()
{
    KitPopStyleVar(1);  // item spacing first: the child's item in the parent uses the parent's
    KitEndChild();
    KitPopStyleVar(1);
}
