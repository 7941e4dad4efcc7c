/*
 * Holds the single UI state and how it starts. The constructor fills the sidebar from
 * DefaultSections and gives each section a selected and a displayed page, both 0. InitUiState
 * allocates the state and points the kit's global at the state's own kit block.
 */
#include "ui_state.h"

#include <cstdlib>

#include "heap_global.h"

UiState* gUiState = nullptr;

SectionList::SectionList(int selected, const std::vector<Section>& items) : Selected(selected)
{
    // Reserving first gives one allocation of exactly the section count before the copy.
    Items.reserve(items.size());
    Items.assign(items.begin(), items.end());
}

static SubSection Page(const char* name, int page_id)
{
    return SubSection{name, page_id, false, {}, false};
}

static SubSection Group(const char* name, std::vector<SubSection> children)
{
    // A group opens at its first child's page: "Performance" gets 3 from "Network". An empty group
    // gets 0.
    const int first_page = children.empty() ? 0 : children.front().PageId;
    return SubSection{name, first_page, true, std::move(children), false};
}

std::vector<Section> DefaultSections()
{
    return {
        {"A", "Dashboard", false, {Page("Quick Optimize", 0), Page("System Info", 1)}},
        {"B", "Optimize", false,
         {Group("System", {Page("Cleanup", 0), Page("Services", 1), Page("Power", 2)}),
          Group("Performance", {Page("Network", 3), Page("GPU", 4), Page("Memory", 5)}),
          Group("Gaming", {Page("Game Mode", 6), Page("Input", 7), Page("Xbox", 8)})}},
        {"C", "Privacy", true, {Page("Telemetry", 0), Page("Tracking", 1), Page("Apps", 2)}},
        {"D", "Settings", true, {Page("About", 0)}},
    };
}

UiState::UiState() : Sections(0, DefaultSections())
{
    SelectedPage.assign(Sections.Items.size(), 0);
    DisplayedPage.assign(Sections.Items.size(), 0);
}

static void ForgetKitState()
{
    gKitState = nullptr;
}

void InitUiState()
{
    InitHeapGlobal<gUiState>();
    gKitState = &gUiState->Kit;
    std::atexit(ForgetKitState);  // runs before the state is deleted
}
