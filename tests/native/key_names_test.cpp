/*
 * Tests that KeyDisplayName returns the expected name for each named key, checked at both ends of
 * each group of codes, and returns null for codes outside the named range.
 */
#include <string>

#include <gtest/gtest.h>

#include "key_names.h"

namespace {

TEST(KeyNamesTest, NamesTheNamedKeysInCodeOrder)
{
    struct Case {
        int Key;
        const char* Name;
    };
    // Some codes are given as plain numbers, so the cases fix the code values themselves: 512 is
    // Tab, and 662 to 665 are the modifier codes, named like the keys.
    const Case cases[] = {
        {512, "Tab"},
        {ImGuiKey_Escape, "Escape"},
        {ImGuiKey_LeftCtrl, "Ctrl"},
        {ImGuiKey_RightCtrl, "Ctrl"},
        {ImGuiKey_RightSuper, "Super"},
        {ImGuiKey_Menu, "Menu"},
        {ImGuiKey_0, "0"},
        {ImGuiKey_9, "9"},
        {ImGuiKey_A, "A"},
        {ImGuiKey_Z, "Z"},
        {ImGuiKey_F1, "F1"},
        {ImGuiKey_F24, "F24"},
        {ImGuiKey_GraveAccent, "Grave Accent"},
        {ImGuiKey_Pause, "Pause"},
        {ImGuiKey_Keypad0, "Keypad 0"},
        {ImGuiKey_KeypadDecimal, "Keypad ."},
        {ImGuiKey_KeypadEqual, "Keypad ="},
        {629, "App Back"},
        {630, "App Forward"},
        {ImGuiKey_GamepadStart, "Gamepad Start"},
        {ImGuiKey_GamepadRStickDown, "Gamepad R Stick Down"},
        {655, "Mouse 1"},
        {ImGuiKey_MouseX2, "Mouse 5"},
        {ImGuiKey_MouseWheelY, "Mouse Wheel Y"},
        {662, "Ctrl"},
        {663, "Shift"},
        {664, "Alt"},
        {665, "Super"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(KeyDisplayName(c.Key), c.Name) << "key " << c.Key;
    // 511 sits just below Tab at 512, and 666 just past Super at 665.
    EXPECT_EQ(KeyDisplayName(0), nullptr);
    EXPECT_EQ(KeyDisplayName(511), nullptr);
    EXPECT_EQ(KeyDisplayName(666), nullptr);
    // Every entry of the name table has to hold a non-empty name.
    for (int i = 0; i < kKeyDisplayNameCount; i++)
        EXPECT_FALSE(std::string(KeyDisplayNames[i]).empty()) << i;
}

}  // namespace
