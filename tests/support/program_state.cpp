#include "tests/support/program_state.h"

#include "app/settings_catalogue.h"
#include "app/ui_state.h"
#include "kit/element_registry.h"
#include "kit/font_cache.h"
#include "kit/kit_style.h"
#include "kit/notifications.h"
#include "kit/widget_anim_map.h"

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
}
