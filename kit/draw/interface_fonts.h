// Every (font, size) the interface draws with, named by what it draws. The
// draw calls ask for their font by name, and the first frame asks for all of
// them in this order (the text font first, so that it is the library's
// default font), so the atlas is built once at start and never misses one.
#pragma once

#include "imgui.h"

enum InterfaceFont : int {
    InterfaceFont_Text,         // Onest Medium at 14: every label, value and typed text
    InterfaceFont_TinyIcon,     // icons at 5: a tree group's chevron
    InterfaceFont_ChevronIcon,  // icons at 6: a dropdown's chevron
    InterfaceFont_SearchIcon,   // icons at 8: the search field's glyph
    InterfaceFont_SmallIcon,    // icons at 10: the tree's and the breadcrumb's marks, the colour editor's mode icons
    InterfaceFont_Icon,         // icons at 12: section tabs, a switch's gear, the accent swatch
    InterfaceFont_LogoIcon,     // icons at 28: the header's logo while the picture is missing
    InterfaceFont_COUNT
};

// The font for `which`, or null until the atlas holds it.
ImFont* GetInterfaceFont(InterfaceFont which);

// Asks the font cache for every one of them, in the order above.
void AskForInterfaceFonts();
