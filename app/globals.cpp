// The program-wide objects, created before the entry point in this order and
// destroyed after it in the reverse order.
#include <vector>

#include "element_registry.h"
#include "embedded_fonts.h"
#include "font_cache.h"
#include "kit_colors.h"
#include "kit_metrics.h"
#include "kit_style.h"
#include "notifications.h"
#include "search_state.h"
#include "ui_state.h"
#include "widget_anim_map.h"

std::vector<KitStyleMod> gKitStyleVarStack;
std::vector<KitColorMod> gKitColorStack;

static const bool kKitObjectsReady = [] {
    InitKitColorTable();
    InitKitMetrics();
    InitUiState();
    InitWidgetAnimMap();
    InitFontCache();
    InitElementRegistry();
    InitNotificationManager();
    InitSearchState();
    return true;
}();

FontBytes gIconFontTtf = InitIconFontTtf();
FontBytes gTextFontTtf = InitTextFontTtf();
FontBytes gBoldFontTtf = InitBoldFontTtf();
