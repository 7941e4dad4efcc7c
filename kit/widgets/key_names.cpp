/*
 * Maps the library's named key codes to display names through one table indexed by code minus
 * ImGuiKey_NamedKey_BEGIN. No entry names its key, so the table is right only while it follows the
 * library's code order and its length equals kKeyDisplayNameCount. The asserts below check that
 * order at each group's boundaries.
 */
#include "key_names.h"

#include <iterator>

// The table lists the keys in the library's code order; these pin that order.
static_assert(ImGuiKey_NamedKey_BEGIN == 512 && ImGuiKey_NamedKey_END == 666, "the named keys are codes 512..665");
// Each assert pins codes at the edges of a table group, so a library that inserts or moves a key
// stops the build instead of shifting every later name.
static_assert(ImGuiKey_Tab == 512 && ImGuiKey_Escape == 526 && ImGuiKey_Menu == 535);
static_assert(ImGuiKey_0 == 536 && ImGuiKey_A == 546 && ImGuiKey_F1 == 572 && ImGuiKey_F24 == 595);
static_assert(ImGuiKey_Apostrophe == 596 && ImGuiKey_Pause == 611);
static_assert(ImGuiKey_Keypad0 == 612 && ImGuiKey_KeypadEqual == 628);
static_assert(ImGuiKey_AppBack == 629 && ImGuiKey_AppForward == 630);
static_assert(ImGuiKey_GamepadStart == 631 && ImGuiKey_GamepadRStickDown == 654);
static_assert(ImGuiKey_MouseLeft == 655 && ImGuiKey_MouseWheelY == 661);
static_assert(ImGuiKey_ReservedForModCtrl == 662 && ImGuiKey_ReservedForModSuper == 665);

// The left and right modifier keys share one name per kind, and the four reserved modifier codes
// at the end repeat those names: both 527 and 531 read "Ctrl".
const char* const KeyDisplayNames[] = {
    "Tab", "Left", "Right", "Up", "Down", "Page Up", "Page Down", "Home", "End", "Insert", "Delete", "Backspace",
    "Space", "Enter", "Escape", "Ctrl", "Shift", "Alt", "Super", "Ctrl", "Shift", "Alt", "Super", "Menu",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24",
    "Apostrophe", "Comma", "Minus", "Period", "Slash", "Semicolon", "Equal", "Left Bracket", "Backslash",
    "Right Bracket", "Grave Accent", "Caps Lock", "Scroll Lock", "Num Lock", "Print Screen", "Pause",
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8",
    "Keypad 9", "Keypad .", "Keypad /", "Keypad *", "Keypad -", "Keypad +", "Keypad Enter", "Keypad =",
    "App Back", "App Forward",
    "Gamepad Start", "Gamepad Back", "Gamepad Face Left", "Gamepad Face Right", "Gamepad Face Up",
    "Gamepad Face Down", "Gamepad Dpad Left", "Gamepad Dpad Right", "Gamepad Dpad Up", "Gamepad Dpad Down",
    "Gamepad L1", "Gamepad R1", "Gamepad L2", "Gamepad R2", "Gamepad L3", "Gamepad R3",
    "Gamepad L Stick Left", "Gamepad L Stick Right", "Gamepad L Stick Up", "Gamepad L Stick Down",
    "Gamepad R Stick Left", "Gamepad R Stick Right", "Gamepad R Stick Up", "Gamepad R Stick Down",
    "Mouse 1", "Mouse 2", "Mouse 3", "Mouse 4", "Mouse 5", "Mouse Wheel X", "Mouse Wheel Y",
    "Ctrl", "Shift", "Alt", "Super",
};
static_assert(std::size(KeyDisplayNames) == kKeyDisplayNameCount, "one name per named key");

const char* KeyDisplayName(int key)
{
    // Any code outside 512..665, 0 included, gives null; ImGuiKey_A (546) reads index 34, "A".
    if (key < ImGuiKey_NamedKey_BEGIN || key >= ImGuiKey_NamedKey_END)
        return nullptr;
    return KeyDisplayNames[key - ImGuiKey_NamedKey_BEGIN];
}
