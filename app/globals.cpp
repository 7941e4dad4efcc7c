// The program-wide objects, created before the entry point in this order and
// destroyed after it in the reverse order.
#include <vector>

#include "app/ui_state.h"
#include "assets/embedded_fonts.h"
#include "kit/element_registry.h"
#include "kit/font_cache.h"
#include "kit/kit_colors.h"
#include "kit/kit_holders.h"
#include "kit/kit_metrics.h"
#include "kit/kit_style.h"
#include "kit/notifications.h"
#include "kit/widget_anim_map.h"

std::vector<KitStyleMod> gKitStyleVarStack;
std::vector<KitColorMod> gKitColorStack;

static const bool kKitObjectsReady = [] {
    InitKitColorTable();
    InitKitMetrics();
    InitUiState();
    InitWidgetAnimMap();
    InitWidgets();
    InitDrawHelpers();
    InitFontCache();
    InitElementRegistry();
    InitNotificationManager();
    return true;
}();

FontBytes gIconFontTtf = InitIconFontTtf();
FontBytes gTextFontTtf = InitTextFontTtf();
FontBytes gBoldFontTtf = InitBoldFontTtf();
