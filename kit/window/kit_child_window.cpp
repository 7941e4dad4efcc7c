#include "kit_child_window.h"

#include <cfloat>
#include <cstring>

#include "kit_layout.h"
#include "kit_style.h"
#include "kit_window.h"
#include "kit_window_parts.h"

namespace {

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

// A child can be entered by keyboard when it has something to navigate to,
// or something to scroll.
bool CanBeEntered(const ImGuiWindow* child)
{
    return child->DC.NavLayersActiveMask != 0 || child->DC.NavWindowHasScrollY;
}

bool IsNavFlattened(const ImGuiWindow* child)
{
    return (child->Flags & ImGuiWindowFlags_NavFlattened) != 0;
}

// An automatic size on an axis rules out resizing by hand on it.
ImGuiChildFlags EffectiveChildFlags(ImGuiChildFlags child_flags)
{
    if (child_flags & ImGuiChildFlags_AutoResizeX)
        child_flags &= ~ImGuiChildFlags_ResizeX;
    if (child_flags & ImGuiChildFlags_AutoResizeY)
        child_flags &= ~ImGuiChildFlags_ResizeY;
    return child_flags;
}

ImGuiWindowFlags EffectiveWindowFlags(ImGuiWindowFlags window_flags, ImGuiChildFlags child_flags,
                                      const ImGuiWindow* parent)
{
    window_flags |= ImGuiWindowFlags_ChildWindow | ImGuiWindowFlags_NoTitleBar;
    window_flags |= parent->Flags & ImGuiWindowFlags_NoMove;  // a fixed parent holds its children fixed
    constexpr ImGuiChildFlags kSizesItself =
        ImGuiChildFlags_AutoResizeX | ImGuiChildFlags_AutoResizeY | ImGuiChildFlags_AlwaysAutoResize;
    if (child_flags & kSizesItself)
        window_flags |= ImGuiWindowFlags_AlwaysAutoResize;
    const bool resizable = (child_flags & (ImGuiChildFlags_ResizeX | ImGuiChildFlags_ResizeY)) != 0;
    if (!resizable)
        window_flags |= ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings;
    return window_flags;
}

// An axis that sizes itself starts from 0; the others from the room left.
ImVec2 ChildSize(const ImVec2& size_arg, ImGuiChildFlags child_flags)
{
    ImVec2 room = ImGui::GetContentRegionAvail();
    if (child_flags & ImGuiChildFlags_AutoResizeX)
        room.x = 0.0f;
    if (child_flags & ImGuiChildFlags_AutoResizeY)
        room.y = 0.0f;
    return ImGui::CalcItemSize(size_arg, room.x, room.y);
}

// "<parent>/<name>_<id as 8 hex digits>" (or "<parent>/<id>" without a
// name) in the library's scratch buffer, where its own child begin formats
// the same name. Every child of every frame gets one, so the common case is
// put together by hand; a name too long for the buffer goes through the
// library's formatter, which cuts it as it always has.
const char* ChildWindowName(const ImGuiWindow* parent, const char* name, ImGuiID id)
{
    ImVector<char>& buffer = GImGui->TempBuffer;
    const size_t parent_len = std::strlen(parent->Name);
    const size_t name_len = name != nullptr ? std::strlen(name) + 1 : 0;  // with its '_'
    const size_t length = parent_len + 1 + name_len + 8;
    if (length >= static_cast<size_t>(buffer.Size)) {
        const char* window_name = nullptr;
        if (name == nullptr)
            ImFormatStringToTempBuffer(&window_name, nullptr, "%s/%08X", parent->Name, id);
        else
            ImFormatStringToTempBuffer(&window_name, nullptr, "%s/%s_%08X", parent->Name, name, id);
        return window_name;
    }
    char* out = buffer.Data;
    std::memcpy(out, parent->Name, parent_len);
    out += parent_len;
    *out++ = '/';
    if (name != nullptr) {
        std::memcpy(out, name, name_len - 1);
        out += name_len - 1;
        *out++ = '_';
    }
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    for (int shift = 28; shift >= 0; shift -= 4)
        *out++ = kHexDigits[(id >> shift) & 0xF];
    *out = '\0';
    return buffer.Data;
}

// A keyboard activation of the child's item moves the focus into the child
// and starts navigation there. A stand-in active id, dropped again on the
// next begin, keeps the same key press from activating the item it lands on.
void EnterByKeyboardIfAsked(ImGuiWindow* child, ImGuiID id, ImGuiWindowFlags window_flags)
{
    ImGuiContext& g = *GImGui;
    const ImGuiID stand_in = ImHashStr("##Child", 0, id);
    if (g.ActiveId == stand_in)
        ImGui::ClearActiveID();
    const bool flattened = (window_flags & ImGuiWindowFlags_NavFlattened) != 0;
    if (g.NavActivateId != id || flattened || !CanBeEntered(child))
        return;
    ImGui::FocusWindow(child);
    ImGui::NavInitWindow(child, false);
    ImGui::SetActiveID(stand_in, child);
    g.ActiveIdSource = g.NavInputSource;
}

// The child as one item of its parent, at the parent's cursor.
void AddChildItemToParent(ImGuiWindow* child, ImGuiWindow* parent, const ImVec2& child_size)
{
    ImGuiContext& g = *GImGui;
    const ImRect bb(parent->DC.CursorPos, parent->DC.CursorPos + child_size);
    KitItemSize(child_size, -1.0f);
    if (CanBeEntered(child) && !IsNavFlattened(child)) {
        ImGui::ItemAdd(bb, child->ChildId);
        ImGui::RenderNavHighlight(bb, child->ChildId);
        // A child that can only scroll keeps a thin frame while it is browsed.
        const bool scroll_only = child->DC.NavLayersActiveMask == 0;
        if (scroll_only && g.NavWindow == child)
            ImGui::RenderNavHighlight(ImRect(bb.Min - ImVec2(2, 2), bb.Max + ImVec2(2, 2)), g.NavId,
                                      ImGuiNavHighlightFlags_TypeThin);
    } else {
        ImGui::ItemAdd(bb, child->ChildId, nullptr, ImGuiItemFlags_NoNav);
        // The items of a flattened child are reached from the parent.
        if (IsNavFlattened(child))
            parent->DC.NavLayersActiveMaskNext |= child->DC.NavLayersActiveMaskNext;
    }
    if (g.HoveredWindow == child)
        g.LastItemData.StatusFlags |= ImGuiItemStatusFlags_HoveredWindow;
}

}  // namespace

bool KitBeginChildEx(const char* name, ImGuiID id, const ImVec2& size_arg, ImGuiChildFlags child_flags,
                     ImGuiWindowFlags window_flags)
{
    IM_ASSERT(id != 0);
    ImGuiContext& g = *GImGui;
    ImGuiWindow* parent = g.CurrentWindow;
    child_flags = EffectiveChildFlags(child_flags);
    window_flags = EffectiveWindowFlags(window_flags, child_flags, parent);

    g.NextWindowData.Flags |= ImGuiNextWindowDataFlags_HasChildFlags;
    g.NextWindowData.ChildFlags = child_flags;
    ImGui::SetNextWindowSize(ChildSize(size_arg, child_flags));
    const char* window_name = ChildWindowName(parent, name, id);

    // A child without a border draws none whatever the style says.
    KitStyle& style = GetKitStyle();
    const float border = style.ChildBorderSize;
    if (!(child_flags & ImGuiChildFlags_Border))
        style.ChildBorderSize = 0.0f;
    const bool visible = KitBeginWindow(window_name, FindChildWindow(parent, id, window_name), window_flags);
    style.ChildBorderSize = border;

    ImGuiWindow* child = g.CurrentWindow;
    child->ChildId = id;
    if (child->BeginCount == 1)
        parent->DC.CursorPos = child->Pos;  // a position set for the child moves the parent's cursor there
    EnterByKeyboardIfAsked(child, id, window_flags);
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
    // A child begun again in the same frame is one item, added the first time.
    if (child->BeginCount == 1)
        AddChildItemToParent(child, g.CurrentWindow, child_size);
    g.WithinEndChild = false;
    g.LogLinePosY = -FLT_MAX;  // the log starts a new line after the child
}

void KitScrollChildToTop(std::string_view label)
{
    ImGuiWindow* parent = ImGui::GetCurrentWindow();
    const ImGuiID id = parent->GetID(label.data());
    if (ImGuiWindow* child = FindChildWindow(parent, id, ChildWindowName(parent, label.data(), id)))
        KitScrollWindowToTop(child);
}

void BeginKitChild(std::string_view label, const ImVec2& size, const ImVec2& window_padding,
                   const ImVec2& item_spacing, ImGuiWindowFlags flags)
{
    KitPushStyleVar(KitStyleVar_WindowPadding, window_padding);
    const ImGuiID id = ImGui::GetCurrentWindow()->GetID(label.data());
    KitBeginChildEx(label.data(), id, size, ImGuiChildFlags_AlwaysUseWindowPadding,
                    flags | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
    KitPushStyleVar(KitStyleVar_ItemSpacing, item_spacing);
}

void EndKitChild()
{
    KitPopStyleVar(1);  // item spacing first: the child's item in the parent uses the parent's
    KitEndChild();
    KitPopStyleVar(1);
}
