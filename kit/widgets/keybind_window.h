// The key binding of an on/off switch: the gear in the switch's box and the
// small floating window it opens, holding the key-capture box and the
// toggle/hold switch.
#pragma once

#include "checkbox_anim.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "key_bind.h"

// Animates, draws and opens or closes the binding of the switch whose row
// has the item id `row_id`; called by the switch after its own drawing.
void KeybindControls(CheckboxAnim& anim, ImGuiID row_id, const ImRect& gear_box, KeyBind* bind);
