// The main window's own surface and top band: the background areas and the
// lines between the columns, the logo in the top-left cell, and the
// breadcrumb of the displayed section, group and page above the content.
#pragma once

#include <string>

// Draws on the current window's list; call right after the kit style was
// scaled, before any child window opens.
void HeaderBar();

// The group holding the displayed page, or "" when it lies in none.
std::string GetCurrentGroupName();
// The displayed page's name, or "" when no row carries its id.
std::string GetCurrentItemName();
