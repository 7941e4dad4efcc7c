// Names a widget derives from its label with a fixed prefix, for the IDs of
// its parts and the names of its child windows. Built on the stack, so a
// steady frame allocates nothing.
#pragma once

#include <string_view>

struct DerivedName {
    // Longer than any label the program draws; a longer one is cut, and two
    // labels equal in their first 230-odd bytes would then share a name.
    char Text[256];
};

// prefix + label, the label read up to its NUL (as item labels are).
DerivedName MakeDerivedName(const char* prefix, std::string_view label);
