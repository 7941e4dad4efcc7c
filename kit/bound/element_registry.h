// The settings registry: every setting's value under its label, and the list
// of registrations in call order (the order of search results).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "imgui.h"
#include "key_bind.h"

// The kind of an element; also the alternative's index in Element.
enum ElementType : uint32_t {
    ElementType_Bool,
    ElementType_SliderInt,
    ElementType_SliderFloat,
    ElementType_RangeSliderInt,
    ElementType_RangeSliderFloat,
    ElementType_Combo,
    ElementType_MultiCombo,
    ElementType_Color,
};

struct BoolElement {
    std::string Label;
    bool Value = false;
    bool KeybindEnabled = false;
    KeyBind Bind;
    bool SavedValue = false;  // the value before the binding last changed it
    bool HoldActive = false;  // the binding holds a changed value
};

struct SliderIntElement {
    std::string Label;
    int32_t Value = 0;
    int32_t Min = 0;
    int32_t Max = 0;
    std::string Format;
};

struct SliderFloatElement {
    std::string Label;
    float Value = 0;
    float Min = 0;
    float Max = 0;
    std::string Format;
};

struct RangeSliderIntElement {
    std::string Label;
    int32_t Lo = 0;
    int32_t Hi = 0;
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t MinGap = 0;
    std::string Format;
};

struct RangeSliderFloatElement {
    std::string Label;
    float Lo = 0;
    float Hi = 0;
    float Min = 0;
    float Max = 0;
    float MinGap = 0;
    std::string Format;
};

struct ComboElement {
    std::string Label;
    int32_t Selected = 0;
    std::vector<std::string> Items;
};

struct MultiComboElement {
    std::string Label;
    std::vector<bool> Selected;
    std::vector<std::string> Items;
};

struct ColorElement {
    std::string Label;
    ImVec4 Color{0, 0, 0, 0};
    bool HasAlpha = false;
};

// Alternatives in ElementType order; a default Element is an empty BoolElement.
using Element = std::variant<BoolElement, SliderIntElement, SliderFloatElement, RangeSliderIntElement,
                             RangeSliderFloatElement, ComboElement, MultiComboElement, ColorElement>;

struct ElementRef {
    std::string Name;
    ElementType Type;
};

struct ElementRegistry {
    std::vector<ElementRef> Order;
    // std::less<> lets widgets look labels up by view without building a string.
    std::map<std::string, Element, std::less<>> Elements;
};

extern ElementRegistry* gElementRegistry;

// Static initialiser: creates the empty registry and arranges its deletion at exit.
void InitElementRegistry();

void AddBoolElement(ElementRegistry& registry, std::string_view label, bool value);
void AddColorElement(ElementRegistry& registry, std::string_view label, const ImVec4& color);
// The items are moved in: the caller's array is left empty.
void AddComboElement(ElementRegistry& registry, std::string_view label, int32_t selected,
                     std::vector<std::string>&& items);
void AddSliderFloatElement(ElementRegistry& registry, std::string_view label, float value, float min, float max);

// The label's element, created as an empty on/off element (not added to
// Order) when the label is absent. The reference stays valid for the run.
Element& LookupElement(ElementRegistry& registry, std::string_view label);

// The label's payload when it holds kind P, else null; creates like LookupElement.
template <class P>
P* LookupElementAs(ElementRegistry& registry, std::string_view label)
{
    return std::get_if<P>(&LookupElement(registry, label));
}

// Applies enabled key bindings of on/off elements; once per frame.
void ProcessElementKeybinds(ElementRegistry& registry);

static_assert(std::is_same_v<std::variant_alternative_t<ElementType_Bool, Element>, BoolElement>);
static_assert(std::is_same_v<std::variant_alternative_t<ElementType_SliderInt, Element>, SliderIntElement>);
static_assert(std::is_same_v<std::variant_alternative_t<ElementType_SliderFloat, Element>, SliderFloatElement>);
static_assert(std::is_same_v<std::variant_alternative_t<ElementType_RangeSliderInt, Element>, RangeSliderIntElement>);
static_assert(
    std::is_same_v<std::variant_alternative_t<ElementType_RangeSliderFloat, Element>, RangeSliderFloatElement>);
static_assert(std::is_same_v<std::variant_alternative_t<ElementType_Combo, Element>, ComboElement>);
static_assert(std::is_same_v<std::variant_alternative_t<ElementType_MultiCombo, Element>, MultiComboElement>);
static_assert(std::is_same_v<std::variant_alternative_t<ElementType_Color, Element>, ColorElement>);
