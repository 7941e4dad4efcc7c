#include "kit_item.h"

#include "kit_layout.h"

bool MouseInRect(const ImRect& r)
{
    return r.Contains(ImGui::GetIO().MousePos);
}

bool KitClicked(bool hovered)
{
    // A window skipping its items (begun at alpha 0) lays none of them out,
    // so they all share one rectangle: none of them may take the click.
    return hovered && !ImGui::GetCurrentWindowRead()->SkipItems &&
           ImGui::IsMouseClicked(ImGuiMouseButton_Left, false) && ImGui::IsWindowHovered();
}

const char* KitLabelEnd(std::string_view label)
{
    return ImGui::FindRenderedTextEnd(label.data());
}

KitItem BeginKitItem(std::string_view label, const ImVec2& size)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    KitItem item;
    item.Id = window->GetID(label.data());
    item.Bb = ImRect(window->DC.CursorPos, window->DC.CursorPos + size);
    item.Size = item.Bb.Max - item.Bb.Min;
    const ImRect& clip = window->ClipRect;
    item.Visible = clip.Max.y > item.Bb.Min.y && item.Bb.Max.y > clip.Min.y && clip.Max.x > item.Bb.Min.x &&
                   item.Bb.Max.x > clip.Min.x;
    item.Hovered = !window->SkipItems && MouseInRect(item.Bb);
    KitItemSize(item.Size, -1.0f);
    ImGui::ItemAdd(item.Bb, item.Id);
    return item;
}
