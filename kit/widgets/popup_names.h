// The names of the kit's floating popups. Each popup's window is named by
// one of these followed by its owner's id or label; the search overlay finds
// the popups of its rows by them.
#pragma once

inline constexpr char kDropdownPopupName[] = "dropdown_window";
inline constexpr char kColorEditPopupName[] = "coloredit_window";
inline constexpr char kKeybindPopupName[] = "keybind_window";

inline constexpr const char* kKitPopupNames[] = {kDropdownPopupName, kColorEditPopupName, kKeybindPopupName};
