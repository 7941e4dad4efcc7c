// The fixed arrangement of every page: for each (section, page id) one or two
// columns of cards, each card a list of rows. Static data, read every frame.
#pragma once

#include <span>

enum PageRowKind : int {
    PageRow_Item,    // an on/off switch bound to the registry value of its label
    PageRow_Button,  // a push button that only animates
    PageRow_Status,  // the About page's switch whose label follows the administrator flag
};

struct PageRow {
    PageRowKind Kind;
    const char* Label;  // null for PageRow_Status
};

// The title names the card's record and child window; it is not shown.
struct PageCard {
    const char* Title;
    std::span<const PageRow> Rows;
};

struct Page {
    int Section;
    int PageId;
    std::span<const PageCard> Columns[2];  // column 2 is empty on one-column pages
};

std::span<const Page> PageTable();

// The page of (section, page id), or null when there is none.
const Page* FindPage(int section, int page_id);

// The label a row shows; the status row's depends on whether the process is elevated.
const char* PageRowLabel(const PageRow& row, bool is_admin);
