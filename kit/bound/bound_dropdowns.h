// Dropdowns bound to the settings registry: single and multiple choice.
// Labels are views of NUL-terminated texts.
#pragma once

#include <string_view>

#include "element_registry.h"
#include "kit_item.h"

// Bound to the registry's single-choice setting under label: a row click
// chooses that item. A selection out of range shows an empty preview and
// marks no row. A label holding another kind draws nothing.
KitItem Dropdown(std::string_view label);
// Bound to a multiple-choice setting: a row click flips that item. Flags
// missing at the end of a short list count as off.
KitItem MultiDropdown(std::string_view label);
// Its preview: the chosen items' texts joined by ", ", or "..." when none is
// chosen. The text lasts until the next call.
const char* MultiChoicePreview(const MultiComboElement& element);
