/*
 * Draws the registry-bound dropdowns. Each looks up its setting by label and opens the shared
 * dropdown frame with a preview. Only while the list is open does it draw one row per item and
 * then call EndDropdownList. A row click writes straight into the registry element and sets the
 * returned item's Clicked from the press on that row.
 */
#include "bound_dropdowns.h"

#include <string>

#include "dropdown.h"
#include "element_registry.h"
#include "imgui_internal.h"

// What the returned frame item reports for a row click: the press itself,
// on the row as the library sees it.
static bool RowPressedNow()
{
    return ImGui::IsMouseClicked(ImGuiMouseButton_Left) && ImGui::IsItemHovered();
}

KitItem Dropdown(std::string_view label)
{
    // The key is the label's text up to its NUL.
    ComboElement* combo = LookupElementAs<ComboElement>(*gElementRegistry, label.data());
    if (combo == nullptr)
        return KitItem{};
    // Selected is checked against the item count before indexing. For example, -1, or 4 with four
    // items, shows the empty preview instead of reading outside Items.
    const int32_t count = static_cast<int32_t>(combo->Items.size());
    const bool chosen = combo->Selected >= 0 && combo->Selected < count;
    const char* preview = chosen ? combo->Items[static_cast<size_t>(combo->Selected)].c_str() : "";

    KitItem item;
    // A closed list returns the frame's item unchanged, and EndDropdownList is skipped, because it
    // may only follow a true DropdownFrame.
    if (!DropdownFrame(combo->Label, preview, count, &item))
        return item;
    for (int32_t i = 0; i < count; i++) {
        if (DropdownItem(combo->Items[static_cast<size_t>(i)], combo->Selected == i).Clicked) {
            combo->Selected = i;
            item.Clicked = RowPressedNow();
        }
    }
    EndDropdownList();
    return item;
}

static bool ItemChosen(const MultiComboElement& element, size_t i)
{
    return i < element.Selected.size() && element.Selected[i];
}

const char* MultiChoicePreview(const MultiComboElement& element)
{
    // Kept from call to call, so a steady frame reuses its storage.
    static std::string preview;
    // Cleared rather than rebuilt, so its capacity survives. Any pointer returned earlier stops
    // being valid here.
    preview.clear();
    bool any = false;
    for (size_t i = 0; i < element.Items.size(); i++) {
        if (!ItemChosen(element, i))
            continue;
        if (any)
            preview += ", ";
        preview += element.Items[i];
        any = true;
    }
    return any ? preview.c_str() : "...";
}

KitItem MultiDropdown(std::string_view label)
{
    MultiComboElement* multi = LookupElementAs<MultiComboElement>(*gElementRegistry, label.data());
    if (multi == nullptr)
        return KitItem{};
    const size_t count = multi->Items.size();
    KitItem item;
    if (!DropdownFrame(multi->Label, MultiChoicePreview(*multi), static_cast<int32_t>(count), &item))
        return item;
    for (size_t i = 0; i < count; i++) {
        if (DropdownItem(multi->Items[i], ItemChosen(*multi, i)).Clicked) {
            // The flag vector may be shorter than Items. It grows with off flags only on a click:
            // two flags and four items become four flags before index 3 flips.
            if (multi->Selected.size() < count)
                multi->Selected.resize(count, false);
            multi->Selected[i] = !multi->Selected[i];
            item.Clicked = RowPressedNow();
        }
    }
    EndDropdownList();
    return item;
}
