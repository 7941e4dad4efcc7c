// An on/off switch bound to the settings registry's value under its label.
#pragma once

#include <string_view>

#include "kit_item.h"

// Every call with the same label shows and flips one value. A label never
// registered gets its own off element (outside the search order); a label
// registered as another kind is drawn off and left untouched.
KitItem ElementCheckbox(std::string_view label);
