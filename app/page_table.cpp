/*
 * Holds every page's layout as compile-time arrays: rows grouped into cards, cards into at most
 * two columns, and pages keyed by section index and page id. The spans in cards and pages point
 * straight at these static arrays, so nothing is allocated or copied, and every pointer handed out
 * stays valid for the whole run. A caller looks a page up with FindPage, walks its columns and
 * cards, and asks PageRowLabel for each row's text, because the status row carries no label of its
 * own.
 */
#include "page_table.h"

#include <iterator>

namespace {

// Builds a switch row. It is constexpr so that the row arrays below are filled at compile time.
constexpr PageRow Item(const char* label)
{
    return PageRow{PageRow_Item, label};
}

// Builds a button row, which the page renderer draws as a plain button instead of a switch.
constexpr PageRow Button(const char* label)
{
    return PageRow{PageRow_Button, label};
}

// Dashboard / Quick Optimize
constexpr PageRow kFreeOptimizations[] = {Item("Clear Temp Files"),      Item("Flush DNS Cache"),
                                          Item("Disable Startup Delay"), Item("Disable Windows Tips"),
                                          Item("Optimize Mouse"),        Item("Disable Sticky Keys")};
// Every array built from Button holds only buttons. A column therefore mixes row kinds only across
// cards, never within one.
constexpr PageRow kQuickActions[] = {Button("Run Selected"), Button("Run All Free")};
constexpr PageRow kProOptimizations[] = {Item("Disable Telemetry"),    Item("Disable Nagle Algorithm"),
                                         Item("Set Timer 0.5ms"),      Item("Enable Game Mode"),
                                         Item("Ultimate Performance"), Item("Disable Core Parking")};
constexpr PageRow kProActions[] = {Button("Run All Pro")};
// Each card binds a title to a row array, and the span takes its length from the array, so adding
// a row needs no count changed anywhere. Two cards in one column array stack top to bottom inside
// that column.
constexpr PageCard kQuickOptimize1[] = {{"Free Optimizations", kFreeOptimizations}, {"Actions", kQuickActions}};
// The second card array of a page becomes its right-hand column.
constexpr PageCard kQuickOptimize2[] = {{"Pro Optimizations", kProOptimizations}, {"Pro Actions", kProActions}};

// Dashboard / System Info
constexpr PageRow kSystemInformation[] = {Item("Show Windows Version"), Item("Show CPU Info"), Item("Show GPU Info"),
                                          Item("Show RAM Info")};
constexpr PageRow kStatus[] = {Item("Running as Administrator"), Item("Pro Features Enabled")};
constexpr PageCard kSystemInfo1[] = {{"System Information", kSystemInformation}};
constexpr PageCard kSystemInfo2[] = {{"Status", kStatus}};

// Optimize
constexpr PageRow kCleanupOptions[] = {Item("Clear User Temp"), Item("Clear Windows Temp"), Item("Clear Prefetch"),
                                       Item("Clear Thumbnail Cache"), Item("Clear Windows Update Cache")};
constexpr PageRow kCleanupActions[] = {Button("Clean Now"), Button("Flush DNS Cache")};
constexpr PageCard kCleanup1[] = {{"Cleanup Options", kCleanupOptions}};
constexpr PageCard kCleanup2[] = {{"Actions", kCleanupActions}};

constexpr PageRow kWindowsServices[] = {Item("Disable Superfetch/SysMain"), Item("Disable Windows Search Indexing"),
                                        Item("Disable Print Spooler"), Item("Disable Xbox Services")};
constexpr PageRow kServicesNote[] = {Item("Requires restart to apply")};
constexpr PageCard kServices1[] = {{"Windows Services", kWindowsServices}};
constexpr PageCard kServices2[] = {{"Note", kServicesNote}};

constexpr PageRow kPowerSettings[] = {Item("Ultimate Performance Plan"), Item("Disable Hibernation"),
                                      Item("Disable Fast Startup"), Item("Disable Power Throttling")};
constexpr PageCard kPower1[] = {{"Power Settings", kPowerSettings}};

constexpr PageRow kNetworkTweaks[] = {Item("Disable Nagle Algorithm"), Item("Optimize TCP Settings"),
                                      Item("Disable Network Throttling"), Item("Disable WiFi Sense")};
constexpr PageRow kNetworkEffect[] = {Item("Lower network latency")};
constexpr PageCard kNetwork1[] = {{"Network Tweaks", kNetworkTweaks}};
constexpr PageCard kNetwork2[] = {{"Effect", kNetworkEffect}};

constexpr PageRow kGpuOptimizations[] = {Item("Enable Hardware GPU Scheduling"), Item("Enable MSI Mode for Devices"),
                                         Item("Disable Fullscreen Optimizations"), Item("Disable Game DVR")};
constexpr PageCard kGpu1[] = {{"GPU Optimizations", kGpuOptimizations}};

constexpr PageRow kMemoryTweaks[] = {Item("Disable Memory Compression"), Item("Optimize Page File"),
                                     Item("Clear Standby List"), Item("Disable UWP Swap File")};
constexpr PageRow kMemoryActions[] = {Button("Clear Standby List Now")};
constexpr PageCard kMemory1[] = {{"Memory Tweaks", kMemoryTweaks}};
constexpr PageCard kMemory2[] = {{"Actions", kMemoryActions}};

constexpr PageRow kGameModeRows[] = {Item("Enable Game Mode"), Item("Game Priority Boost"),
                                     Item("Disable Core Parking"), Item("Set Timer to 0.5ms")};
constexpr PageCard kGameMode1[] = {{"Game Mode", kGameModeRows}};

constexpr PageRow kMouseSettings[] = {Item("Disable Mouse Acceleration"), Item("Enable Raw Input")};
constexpr PageRow kKeyboardSettings[] = {Item("Disable Sticky Keys"), Item("Disable Filter Keys"),
                                         Item("Enable NumLock on Startup")};
constexpr PageCard kInput1[] = {{"Mouse Settings", kMouseSettings}, {"Keyboard Settings", kKeyboardSettings}};

constexpr PageRow kXboxFeatures[] = {Item("Disable Xbox Game Bar"), Item("Disable Xbox Services"),
                                     Item("Disable Game DVR Recording")};
constexpr PageCard kXbox1[] = {{"Xbox Features", kXboxFeatures}};

// Privacy
constexpr PageRow kTelemetrySettings[] = {Item("Disable Windows Telemetry"), Item("Disable Diagnostic Data"),
                                          Item("Disable Connected Experiences"), Item("Disable Cortana"),
                                          Item("Disable Web Search in Start")};
constexpr PageCard kTelemetry1[] = {{"Telemetry Settings", kTelemetrySettings}};

constexpr PageRow kTrackingSettings[] = {Item("Disable Activity History"), Item("Disable Advertising ID"),
                                         Item("Disable Location Tracking")};
constexpr PageCard kTracking1[] = {{"Tracking Settings", kTrackingSettings}};

constexpr PageRow kBackgroundApps[] = {Item("Disable Background Apps"), Item("Disable OneDrive"),
                                       Item("Disable Cloud Sync")};
constexpr PageCard kApps1[] = {{"Background Apps", kBackgroundApps}};

// Settings / About
constexpr PageRow kAboutProduct[] = {Item("Version 1.0.0"), Item("Maximum Performance"), Item("Zero Bloat")};
// This is the only status row. Its label stays null, and PageRowLabel supplies the text from the
// administrator flag at draw time.
constexpr PageRow kAboutSystem[] = {PageRow{PageRow_Status, nullptr}};
constexpr PageRow kAboutLinks[] = {Button("Visit Website"), Button("Discord Server"), Button("Report Bug")};
constexpr PageCard kAbout1[] = {{"Corvane Optimizer", kAboutProduct}, {"System", kAboutSystem}};
constexpr PageCard kAbout2[] = {{"Links", kAboutLinks}};

// Each (section, page id) pair appears once here, so the first hit in FindPage is the only one.
// Fifteen pages: two in section 0, nine in section 1, three in section 2 and one in section 3. An
// empty span in the second slot makes a one-column page, because RenderPage stops at the first
// empty column.
constexpr Page kPages[] = {
    {0, 0, {kQuickOptimize1, kQuickOptimize2}},
    {0, 1, {kSystemInfo1, kSystemInfo2}},
    {1, 0, {kCleanup1, kCleanup2}},
    {1, 1, {kServices1, kServices2}},
    {1, 2, {kPower1, {}}},
    {1, 3, {kNetwork1, kNetwork2}},
    {1, 4, {kGpu1, {}}},
    {1, 5, {kMemory1, kMemory2}},
    {1, 6, {kGameMode1, {}}},
    {1, 7, {kInput1, {}}},
    {1, 8, {kXbox1, {}}},
    {2, 0, {kTelemetry1, {}}},
    {2, 1, {kTracking1, {}}},
    {2, 2, {kApps1, {}}},
    {3, 0, {kAbout1, kAbout2}},
};

}  // namespace

// Exposes the whole table as a span over the static array, in the order listed.
std::span<const Page> PageTable()
{
    return kPages;
}

// Scans all fifteen entries in order. For example, (1, 3) returns the entry holding kNetwork1 and
// kNetwork2, while (3, 1) or any negative id returns null, which RenderPage treats as nothing to
// draw.
const Page* FindPage(int section, int page_id)
{
    for (const Page& page : kPages)
        if (page.Section == section && page.PageId == page_id)
            return &page;
    return nullptr;
}

// A status row ignores its null label and returns one of two fixed strings chosen by is_admin.
// Every other kind returns its stored label unchanged.
const char* PageRowLabel(const PageRow& row, bool is_admin)
{
    if (row.Kind == PageRow_Status)
        return is_admin ? "Running as Administrator" : "Standard User Mode";
    return row.Label;
}
