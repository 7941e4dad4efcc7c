/*
 * Keeps the settings registry: a label-keyed map of variant elements, plus Order, the list of
 * registrations. A lookup of an unknown label inserts a default element. The Add functions build a
 * full payload and replace whatever the label held. ProcessElementKeybinds walks the whole map and
 * flips or restores on/off values through their key bindings.
 */
#include "element_registry.h"

#include <utility>

#include "heap_global.h"

ElementRegistry* gElementRegistry = nullptr;

void InitElementRegistry()
{
    InitHeapGlobal<gElementRegistry>();
}

Element& LookupElement(ElementRegistry& registry, std::string_view label)
{
    auto it = registry.Elements.find(label);
    if (it == registry.Elements.end())
        it = registry.Elements.emplace(std::string(label), Element()).first;
    return it->second;
}

// A registration always replaces the whole element, whatever it held, and
// always records itself in Order, duplicates included.
static void Register(ElementRegistry& registry, std::string_view label, Element&& payload)
{
    Element& element = LookupElement(registry, label);
    // Move-assigning the variant swaps in the new alternative. A label first looked up as an empty
    // on/off element becomes, say, a combo here.
    element = std::move(payload);
    // The kind comes from the variant's index, which the header's static_asserts tie to
    // ElementType.
    registry.Order.push_back(ElementRef{std::string(label), static_cast<ElementType>(element.index())});
}

void AddBoolElement(ElementRegistry& registry, std::string_view label, bool value)
{
    BoolElement payload;
    payload.Label = label;
    payload.Value = value;
    Register(registry, label, std::move(payload));
}

void AddColorElement(ElementRegistry& registry, std::string_view label, const ImVec4& color)
{
    ColorElement payload;
    payload.Label = label;
    payload.Color = color;
    Register(registry, label, std::move(payload));
}

void AddComboElement(ElementRegistry& registry, std::string_view label, int32_t selected,
                     std::vector<std::string>&& items)
{
    ComboElement payload;
    payload.Label = label;
    payload.Selected = selected;
    payload.Items = std::move(items);
    Register(registry, label, std::move(payload));
}

void AddSliderFloatElement(ElementRegistry& registry, std::string_view label, float value, float min, float max)
{
    SliderFloatElement payload;
    payload.Label = label;
    payload.Value = value;
    payload.Min = min;
    payload.Max = max;
    // Every float slider registered here prints one decimal with an x suffix, so 1.5 shows as
    // 1.5x.
    payload.Format = "%.1fx";
    Register(registry, label, std::move(payload));
}

// Changes the value and remembers the old one, or gives the old one back.
static void FlipOrRestore(BoolElement& element)
{
    if (!element.HoldActive) {
        element.SavedValue = element.Value;
        element.HoldActive = true;
        element.Value = !element.Value;
    } else {
        element.Value = element.SavedValue;
        element.HoldActive = false;
    }
}

void ProcessElementKeybinds(ElementRegistry& registry)
{
    for (auto& [label, element] : registry.Elements) {
        BoolElement* b = std::get_if<BoolElement>(&element);
        if (!b || !b->KeybindEnabled || b->Bind.Key == ImGuiKey_None)
            continue;
        const ImGuiKey key = static_cast<ImGuiKey>(b->Bind.Key);
        // In mode 0 each press, key repeats included, alternates between inverting and restoring.
        // Any other mode keeps the value inverted only while the key is held.
        if (b->Bind.Mode == 0) {
            if (ImGui::IsKeyPressed(key, true))
                FlipOrRestore(*b);
        } else if (ImGui::IsKeyDown(key) != b->HoldActive) {
            // Down and not yet holding: invert; up while holding: restore.
            FlipOrRestore(*b);
        }
    }
}
