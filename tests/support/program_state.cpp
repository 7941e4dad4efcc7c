#include "support/program_state.h"

#include "element_registry.h"
#include "font_cache.h"
#include "kit_style.h"
#include "main_window.h"
#include "notifications.h"
#include "search_state.h"
#include "settings_catalogue.h"
#include "ui_state.h"
#include "widget_anim_map.h"

void ResetProgramState()
{
    *gUiState = UiState();
    gFontCache->Records.clear();
    gKitStyleVarStack.clear();
    gKitColorStack.clear();
    gWidgetAnimMap->Records.clear();
    *gElementRegistry = ElementRegistry();
    gElementsRegistered = false;
    *gNotificationManager = NotificationManager();
    *gSearchState = SearchState();
    gTabHighlightAnimY = 0;
    gTabHighlightMeasured = false;
}
