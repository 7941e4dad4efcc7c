/*
 * Draws one page of the static page table into the current window, column by column and card by
 * card, turning each row into a button or a switch according to its kind.
 */
#include "kit_child_window.h"
#include "pages.h"

#include "element_checkbox.h"
#include "imgui.h"
#include "kit_button.h"
#include "kit_card.h"
#include "kit_layout.h"
#include "page_table.h"
#include "ui_state.h"

void RenderPage(int section, int page_id)
{
    const Page* page = FindPage(section, page_id);
    if (page == nullptr)
        return;
    const bool is_admin = gUiState->IsAdmin;
    // Column 0 comes first. An empty column ends the loop, so a one-column page stops there and
    // never calls KitSameLine.
    for (int column = 0; column < 2; column++) {
        const std::span<const PageCard> cards = page->Columns[column];
        if (cards.empty())
            break;
        if (column == 1)
            KitSameLine(0, -1);
        // The group makes the whole column one item, so the same-line call for the next column
        // places it to the right of the entire first column.
        ImGui::BeginGroup();
        for (const PageCard& card : cards) {
            BeginCard(card.Title);
            for (const PageRow& row : card.Rows) {
                const char* label = PageRowLabel(row, is_admin);
                if (row.Kind == PageRow_Button)
                    KitButton(label);  // buttons only animate
                else
                    ElementCheckbox(label);
            }
            EndKitChild();
        }
        KitEndGroup();
    }
}
