// The kit's base layout sizes in pixels at scale 1; a use is round(entry x scale).
#pragma once

constexpr int kKitMetricCount = 76;

// Entry numbers of the metrics table, named by their role.
enum KitMetricId : int {
    KitMetric_HeaderInset = 0,
    KitMetric_HeaderLevelOffset = 1,
    KitMetric_HeaderGap = 2,
    KitMetric_HeaderConnectorRounding = 3,
    KitMetric_Unused4 = 4,
    KitMetric_TabsPaddingX = 5,
    KitMetric_TabsPaddingY = 6,
    KitMetric_TabsSpacingX = 7,
    KitMetric_TabsSpacingY = 8,
    KitMetric_TabHighlightRounding = 9,
    KitMetric_SubColumnPaddingX = 10,
    KitMetric_SubColumnPaddingY = 11,
    KitMetric_SubColumnSpacingX = 12,
    KitMetric_SubColumnSpacingY = 13,
    KitMetric_TreeConnectorRounding = 14,
    KitMetric_SectionHeadingHeight = 15,
    KitMetric_SectionHeadingExtra = 16,
    KitMetric_TreeButtonStep = 17,
    KitMetric_ContentPaddingX = 18,
    KitMetric_ContentPaddingY = 19,
    KitMetric_ContentSpacingX = 20,
    KitMetric_ContentSpacingY = 21,
    KitMetric_CardPaddingX = 22,
    KitMetric_CardPaddingY = 23,
    KitMetric_CardSpacingX = 24,
    KitMetric_CardSpacingY = 25,
    KitMetric_CardRounding = 26,
    KitMetric_SwitchRowHeight = 27,
    KitMetric_SwitchTrackWidth = 28,
    KitMetric_SwitchKnobRadius = 29,
    KitMetric_SwitchKnobMargin = 30,
    KitMetric_SwitchSlotWidth = 31,
    KitMetric_SliderHeight = 32,
    KitMetric_SliderTrackHeight = 33,
    KitMetric_SliderTrackInset = 34,
    KitMetric_DropdownItemHeight = 35,
    KitMetric_DropdownFrameHeight = 36,
    KitMetric_DropdownChevronPadding = 37,
    KitMetric_DropdownRounding = 38,
    KitMetric_DropdownSlide = 39,
    KitMetric_DropdownScrollbarSpacing = 40,
    KitMetric_DropdownScrollbarPaddingX = 41,
    KitMetric_DropdownScrollbarPaddingY = 42,
    KitMetric_DropdownRowHeight = 43,
    KitMetric_DropdownRowPaddingX = 44,
    KitMetric_ButtonHeight = 45,
    KitMetric_ButtonRounding = 46,
    KitMetric_KeyBoxHeight = 47,
    KitMetric_KeyBoxRounding = 48,
    KitMetric_KeyPopupWidth = 49,
    KitMetric_KeyPopupSlide = 50,
    KitMetric_KeyPopupPaddingX = 51,
    KitMetric_KeyPopupPaddingY = 52,
    KitMetric_KeyPopupSpacingX = 53,
    KitMetric_KeyPopupSpacingY = 54,
    KitMetric_ColorPopupWidth = 55,
    KitMetric_ColorPopupHeaderHeight = 56,
    KitMetric_ColorPopupRounding = 57,
    KitMetric_SmallFrameRounding = 58,
    KitMetric_ColorMarkerSize = 59,
    KitMetric_ColorPopupPaddingX = 60,
    KitMetric_ColorPopupPaddingY = 61,
    KitMetric_ColorPopupSpacingX = 62,
    KitMetric_ColorPopupSpacingY = 63,
    KitMetric_ColorBarWidth = 64,
    KitMetric_ColorBarHeight = 65,
    KitMetric_ColorBarHandleWidth = 66,
    KitMetric_ColorBarInset = 67,
    KitMetric_ColorButtonHeight = 68,
    KitMetric_ColorPopupSlide = 69,
    KitMetric_Unused70 = 70,
    KitMetric_TextFieldHeight = 71,
    KitMetric_TextEditRounding = 72,
    KitMetric_TextFieldInset = 73,
    KitMetric_TextFieldPadding = 74,
    KitMetric_TextFieldRounding = 75,
};

struct KitMetrics {
    float Values[kKitMetricCount];
    float operator[](int i) const { return Values[i]; }
};

extern KitMetrics* gKitMetrics;

KitMetrics* CreateKitMetrics();
void InitKitMetrics();

// Sizes at scale 1 that several widgets share beyond the table.
inline constexpr float kHairline = 1;         // outlines, separators and connector strokes
inline constexpr float kTextLift = 2;         // tree labels sit this far above their item, and the breadcrumb's
                                              // texts this far below their glyphs
inline constexpr float kConnectorReach = 10;  // an L connector's foot, right of its glyph's centre; the clip ends
                                              // a pixel short of it, so the outline's right edge never shows

// round(entry x scale), half away from zero.
float KitMetric(KitMetricId entry);
// The unscaled base value, for sums that are scaled and rounded as a whole.
float KitMetricBase(KitMetricId entry);
// round(base x scale), half away from zero: a size at scale 1 made current.
float KitScaled(float base);
