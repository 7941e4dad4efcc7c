// What the search field and the search overlay share.
#pragma once

#include <string>

struct SearchState {
    bool Open = false;          // the overlay is wanted: set by the field, cleared by a click outside the panel
    float Alpha = 0;            // the overlay's fade, 0..1
    float PanelWidth = 400;     // at scale 1; also the field's width while open
    float PanelHeight = 255;    // at scale 1
    bool PanelHovered = false;  // the mouse was over the panel or a kit popup at the last draw, or over the field
    float BoxWidth = 170;       // the field's animated width at scale 1
    std::string Query;          // the text searched for, copied from Input every frame
    char Input[128] = {};       // the field's edit buffer: 127 bytes of text and the terminator
};

extern SearchState* gSearchState;

void InitSearchState();

// The field's text becomes the query: read up to its terminator, never past
// the buffer, whatever it holds.
void TakeSearchQuery(SearchState& state);
