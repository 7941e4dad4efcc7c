/*
 * Fills the element registry with the program's settings, once: each row of a constant table
 * becomes an on/off element with that row's default, then a colour, a combo, a float slider and
 * two more on/off elements follow. A global flag makes every later call a no-op, so the registry's
 * order, which search lists in, is the table's order followed by those five.
 */
#include "settings_catalogue.h"

#include "kit_colors.h"

// Set by the first RegisterElements call and never cleared in this file; while it is true,
// RegisterElements adds nothing.
bool gElementsRegistered = false;

namespace {

// One row of the table: the element's label and whether it starts on.
struct BoolSetting {
    const char* Label;
    bool On;
};

// The on/off items in registration order, which is also the search order.
constexpr BoolSetting kBoolSettings[] = {
    {"Clear Temp Files", false},
    {"Flush DNS Cache", false},
    {"Disable Startup Delay", false},
    {"Disable Windows Tips", false},
    {"Optimize Mouse", false},
    {"Disable Game Bar", false},
    {"Disable Telemetry", false},
    {"Disable Nagle", false},
    {"Set Timer 0.5ms", false},
    {"Enable Game Mode", false},
    {"Ultimate Performance", false},
    {"Admin Mode Active", false},
    {"Show Windows Version", true},
    {"Show CPU Info", true},
    {"Show GPU Info", true},
    {"Show RAM Info", true},
    {"Running as Administrator", false},
    {"Pro Features Enabled", false},
    {"Clear User Temp", true},
    {"Clear Windows Temp", true},
    {"Clear AppData Temp", true},
    {"Show cleanup results", true},
    {"Clear Prefetch", false},
    {"Clear Thumbnail Cache", true},
    {"Clear Windows Update Cache", false},
    {"Clear Delivery Optimization", false},
    {"Optimize Boot Config", false},
    {"Disable Fast Startup", false},
    {"Disable Superfetch/SysMain", false},
    {"Disable Windows Search Indexing", false},
    {"Disable Print Spooler", false},
    {"Services require restart", true},
    {"Ultimate Performance Plan", false},
    {"Disable Hibernation", false},
    {"Disable Power Throttling", false},
    {"Set Timer to 0.5ms", false},
    {"Disable HPET", false},
    {"Lower = Better for gaming", true},
    {"Disable Nagle Algorithm", false},
    {"Optimize TCP Settings", false},
    {"Increase TCP Window Size", false},
    {"Lower network latency", true},
    {"Disable Network Throttling", false},
    {"Disable WiFi Sense", false},
    {"Optimize DNS Cache", false},
    {"Enable Hardware GPU Scheduling", false},
    {"Enable MSI Mode for Devices", false},
    {"Requires Windows 10 2004+", true},
    {"Disable Fullscreen Optimizations", false},
    {"Disable Game DVR", false},
    {"Optimize NVIDIA Settings", false},
    {"Optimize AMD Settings", false},
    {"Disable Memory Compression", false},
    {"Optimize Page File", false},
    {"Clear Standby List", false},
    {"Disable UWP Swap File", false},
    {"Game Priority Boost", false},
    {"Disable Mouse Acceleration", false},
    {"Enable Raw Input", false},
    {"Disable Sticky Keys", true},
    {"Disable Filter Keys", true},
    {"Enable NumLock on Startup", false},
    {"Disable Xbox Game Bar", false},
    {"Disable Xbox Services", false},
    {"Disable Game DVR Recording", false},
    {"Game Priority Scheduling", false},
    {"Disable Core Parking", false},
    {"Disable Spectre Mitigations", false},
    {"Disable Windows Telemetry", false},
    {"Disable Diagnostic Data", false},
    {"Disable Connected Experiences", false},
    {"Disable Cortana", false},
    {"Disable Web Search in Start", false},
    {"Disable Activity History", false},
    {"Disable Advertising ID", false},
    {"Disable Location Tracking", false},
    {"Disable Background Apps", false},
    {"Disable OneDrive", false},
    {"Disable Cloud Sync", false},
    {"Custom Accent Color", false},
};

}  // namespace

void RegisterElements(ElementRegistry& registry)
{
    // The flag is set before the early return, so the first call marks the work done and every
    // later call, whatever registry it is given, returns here without adding anything.
    const bool was_registered = gElementsRegistered;
    gElementsRegistered = true;
    if (was_registered)
        return;

    // Labels go in table order; "Custom Accent Color" is the table's last row, so the colour
    // element added next follows it directly, and since any query inside "Accent Color" also lies
    // inside "Custom Accent Color", the switch is listed just before the swatch.
    for (const BoolSetting& setting : kBoolSettings)
        AddBoolElement(registry, setting.Label, setting.On);

    // The accent as it is at registration time, opaque.
    const ImVec4& accent = (*gKitColorTable)[KitColor_Accent];
    // Only the alpha is replaced; x, y and z are copied here, so later changes to the kit's accent
    // do not alter this element's starting value.
    AddColorElement(registry, "Accent Color", ImVec4(accent.x, accent.y, accent.z, 1.0f));
    AddComboElement(registry, "Menu Scale", 1, {"0.75x", "1x", "1.5x", "2x"});
    // The default 1.0 lies inside the 0.1 to 2.0 span given after it.
    AddSliderFloatElement(registry, "Animation Speed", 1.0f, 0.1f, 2.0f);
    // These two come last in search order; the query "e" matches both, through "Version" and
    // "Performance".
    AddBoolElement(registry, "Version 1.0", true);
    AddBoolElement(registry, "Maximum Performance. Zero Bloat.", true);
}
