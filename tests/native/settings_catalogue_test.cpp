/*
 * Checks that RegisterElements fills the shared element registry with the full settings catalogue.
 * It tests four things: the registration order, the kind of each entry, the default values, and
 * that each label keys its own entry. Each test starts from a state reset by ResetProgramState, so
 * gElementsRegistered begins false. After the first RegisterElements call, later calls must
 * neither append entries nor overwrite values the user has changed. Tests reach elements through
 * Order, a list of name and kind pairs, and Elements, a map from label to a variant holding the
 * typed element.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "element_registry.h"
#include "settings_catalogue.h"
#include "support/program_state.h"

namespace {

// Every registration in order; kinds and defaults are checked separately.
const char* const kLabels[] = {
    "Clear Temp Files", "Flush DNS Cache", "Disable Startup Delay", "Disable Windows Tips", "Optimize Mouse",
    "Disable Game Bar", "Disable Telemetry", "Disable Nagle", "Set Timer 0.5ms", "Enable Game Mode",
    "Ultimate Performance", "Admin Mode Active", "Show Windows Version", "Show CPU Info", "Show GPU Info",
    "Show RAM Info", "Running as Administrator", "Pro Features Enabled", "Clear User Temp", "Clear Windows Temp",
    "Clear AppData Temp", "Show cleanup results", "Clear Prefetch", "Clear Thumbnail Cache",
    "Clear Windows Update Cache", "Clear Delivery Optimization", "Optimize Boot Config", "Disable Fast Startup",
    "Disable Superfetch/SysMain", "Disable Windows Search Indexing", "Disable Print Spooler",
    "Services require restart", "Ultimate Performance Plan", "Disable Hibernation", "Disable Power Throttling",
    "Set Timer to 0.5ms", "Disable HPET", "Lower = Better for gaming", "Disable Nagle Algorithm",
    "Optimize TCP Settings", "Increase TCP Window Size", "Lower network latency", "Disable Network Throttling",
    "Disable WiFi Sense", "Optimize DNS Cache", "Enable Hardware GPU Scheduling", "Enable MSI Mode for Devices",
    "Requires Windows 10 2004+", "Disable Fullscreen Optimizations", "Disable Game DVR", "Optimize NVIDIA Settings",
    "Optimize AMD Settings", "Disable Memory Compression", "Optimize Page File", "Clear Standby List",
    "Disable UWP Swap File", "Game Priority Boost", "Disable Mouse Acceleration", "Enable Raw Input",
    "Disable Sticky Keys", "Disable Filter Keys", "Enable NumLock on Startup", "Disable Xbox Game Bar",
    "Disable Xbox Services", "Disable Game DVR Recording", "Game Priority Scheduling", "Disable Core Parking",
    "Disable Spectre Mitigations", "Disable Windows Telemetry", "Disable Diagnostic Data",
    "Disable Connected Experiences", "Disable Cortana", "Disable Web Search in Start", "Disable Activity History",
    "Disable Advertising ID", "Disable Location Tracking", "Disable Background Apps", "Disable OneDrive",
    "Disable Cloud Sync", "Custom Accent Color", "Accent Color", "Menu Scale", "Animation Speed", "Version 1.0",
    "Maximum Performance. Zero Bloat.",
};

// 1-based positions of the on/off items that start switched on.
const std::set<int> kOnPositions = {13, 14, 15, 16, 19, 20, 21, 22, 24, 32, 38, 42, 48, 60, 61, 84, 85};

class SettingsCatalogueTest : public testing::Test {
protected:
    // Resetting before each test lets the first test see an unregistered state, and keeps values
    // edited by one test from leaking into another.
    void SetUp() override { ResetProgramState(); }
    ElementRegistry& Registry() { return *gElementRegistry; }
    // Elements.at throws std::out_of_range for an unknown label, and std::get throws
    // std::bad_variant_access if the label is not an on/off item, so a mistyped label fails the
    // test loudly.
    BoolElement& Bool(const char* label) { return std::get<BoolElement>(Registry().Elements.at(label)); }
};

TEST_F(SettingsCatalogueTest, RegistersEveryLabelOnceInOrderWithItsKindAndDefault)
{
    EXPECT_FALSE(gElementsRegistered);
    RegisterElements(Registry());
    EXPECT_TRUE(gElementsRegistered);

    // std::size on the array keeps the expected count tied to kLabels, and the static_assert stops
    // the list from silently growing or shrinking.
    constexpr int kCount = static_cast<int>(std::size(kLabels));
    static_assert(kCount == 85);
    ASSERT_EQ(Registry().Order.size(), 85u);
    EXPECT_EQ(Registry().Elements.size(), 85u);
    int bools = 0;
    for (int i = 0; i < kCount; i++) {
        const int position = i + 1;
        const ElementRef& ref = Registry().Order[i];
        SCOPED_TRACE(ref.Name);
        EXPECT_EQ(ref.Name, kLabels[i]) << "position " << position;
        // Positions 81 to 83 are Accent Color, Menu Scale and Animation Speed; "Custom Accent
        // Color" at 80 and the two trailing text lines at 84 and 85 are still on/off items.
        const ElementType kind = position == 81 ? ElementType_Color
                                 : position == 82 ? ElementType_Combo
                                 : position == 83 ? ElementType_SliderFloat
                                                  : ElementType_Bool;
        EXPECT_EQ(ref.Type, kind);
        const Element& element = Registry().Elements.at(ref.Name);
        // This only holds if the ElementType values match the order of the alternatives in the
        // Element variant, for example ElementType_Bool equals the BoolElement index.
        EXPECT_EQ(element.index(), static_cast<size_t>(kind));
        if (const auto* b = std::get_if<BoolElement>(&element)) {
            bools++;
            EXPECT_EQ(b->Label, ref.Name);
            // count returns 0 or 1, so comparing with 1 gives the expected default; for example
            // position 14, "Show CPU Info", must start on, and position 1 must start off.
            EXPECT_EQ(b->Value, kOnPositions.count(position) == 1) << "position " << position;
            EXPECT_FALSE(b->KeybindEnabled);
        }
    }
    // 85 entries minus the three non-bool kinds leaves 82.
    EXPECT_EQ(bools, 82);

    const auto& accent = std::get<ColorElement>(Registry().Elements.at("Accent Color"));
    EXPECT_EQ(accent.Label, "Accent Color");
    EXPECT_EQ(accent.Color.x, 0.0f);
    // The comparison is exact, so registration must yield the same float as 122.0f / 255.0f.
    EXPECT_EQ(accent.Color.y, 122.0f / 255.0f);
    EXPECT_EQ(accent.Color.z, 1.0f);
    EXPECT_EQ(accent.Color.w, 1.0f);
    EXPECT_FALSE(accent.HasAlpha);

    const auto& scale = std::get<ComboElement>(Registry().Elements.at("Menu Scale"));
    EXPECT_EQ(scale.Label, "Menu Scale");
    // Index 1 selects "1x" in the item list checked below.
    EXPECT_EQ(scale.Selected, 1);
    EXPECT_EQ(scale.Items, (std::vector<std::string>{"0.75x", "1x", "1.5x", "2x"}));

    const auto& speed = std::get<SliderFloatElement>(Registry().Elements.at("Animation Speed"));
    EXPECT_EQ(speed.Label, "Animation Speed");
    EXPECT_EQ(speed.Value, 1.0f);
    EXPECT_EQ(speed.Min, 0.1f);
    EXPECT_EQ(speed.Max, 2.0f);
    EXPECT_EQ(speed.Format, "%.1fx");
}

TEST_F(SettingsCatalogueTest, LaterCallsChangeNothing)
{
    // The first call registers everything; the edits below give the later calls something to
    // overwrite if they were not no-ops.
    RegisterElements(Registry());
    Bool("Show CPU Info").Value = false;
    Bool("Clear Prefetch").Value = true;
    std::get<ComboElement>(Registry().Elements.at("Menu Scale")).Selected = 3;
    RegisterElements(Registry());
    RegisterElements(Registry());
    EXPECT_EQ(Registry().Order.size(), 85u);
    EXPECT_FALSE(Bool("Show CPU Info").Value);
    EXPECT_TRUE(Bool("Clear Prefetch").Value);
    EXPECT_EQ(std::get<ComboElement>(Registry().Elements.at("Menu Scale")).Selected, 3);
}

TEST_F(SettingsCatalogueTest, NearIdenticalLabelsAreSeparateSettings)
{
    RegisterElements(Registry());
    const std::pair<const char*, const char*> pairs[] = {
        {"Disable Nagle", "Disable Nagle Algorithm"},
        {"Set Timer 0.5ms", "Set Timer to 0.5ms"},
        {"Disable Game Bar", "Disable Xbox Game Bar"},
        {"Ultimate Performance", "Ultimate Performance Plan"},
        {"Disable Telemetry", "Disable Windows Telemetry"},
        {"Disable Game DVR", "Disable Game DVR Recording"},
    };
    for (const auto& [one, other] : pairs) {
        SCOPED_TRACE(one);
        // Flipping and then expecting true shows the first label starts off. The other label
        // staying false shows the two labels are not aliases of one entry.
        Bool(one).Value = !Bool(one).Value;
        EXPECT_TRUE(Bool(one).Value);
        EXPECT_FALSE(Bool(other).Value);
        Bool(other).Value = true;
        // Turning the first label back off while the other stays on checks the independence in the
        // other direction.
        Bool(one).Value = false;
        EXPECT_TRUE(Bool(other).Value);
    }
}

}  // namespace
