#include "tests/support/program_state.h"

#include "app/ui_state.h"
#include "kit/font_cache.h"
#include "kit/kit_style.h"
#include "kit/widget_anim_map.h"

void ResetProgramState()
{
    *gUiState = UiState();
    gFontCache->Records.clear();
    gKitStyleVarStack.clear();
    gKitColorStack.clear();
    gWidgetAnimMap->Records.clear();
}
