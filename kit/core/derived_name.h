// A name joined from a widget's label and a fixed prefix or suffix (a card's
// child window, a popup): held on the stack, so drawing a widget every frame
// allocates nothing; only a name too long for the buffer goes to the heap.
#pragma once

#include <string>

struct DerivedName {
    DerivedName(const char* head, const char* tail);
    DerivedName(const DerivedName&) = delete;
    DerivedName& operator=(const DerivedName&) = delete;

    const char* c_str() const { return Text; }

private:
    char Inline[256];
    std::string Long;
    const char* Text;
};
