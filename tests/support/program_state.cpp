#include "support/program_state.h"

#include "clipboard_read.h"
#include "draw_memo.h"
#include "element_registry.h"
#include "font_cache.h"
#include "kit_scrollbar.h"
#include "kit_style.h"
#include "main_window.h"
#include "notifications.h"
#include "search_state.h"
#include "settings_catalogue.h"
#include "ui_state.h"
#include "widget_anim_map.h"

// Every global the floors can write is named in this file: the test
// program_state.covers_every_global lists them from the built libraries and
// fails on one that is not. Those not reset below, and why:
// - never written after start-up: gKitColorTable, gKitMetrics, gKitState
//   (points into gUiState), gIconFontTtf, gTextFontTtf, gBoldFontTtf;
// - written before every read: gRotationStartVtx,
//   MultiChoicePreview::preview.
void ResetProgramState()
{
    *gUiState = UiState();
    *gFontCache = FontCache();
    gKitStyleVarStack = {};
    gKitColorStack = {};
    *gWidgetAnimMap = WidgetAnimMap();  // a new map: a cleared one keeps its buckets
    *gElementRegistry = ElementRegistry();
    gElementsRegistered = false;
    *gNotificationManager = NotificationManager();
    *gSearchState = SearchState();
    gTabHighlightAnimY = 0;
    gTabHighlightMeasured = false;
    gScrollbarSeekMode = 0;
    gDrawMemoStamps = DrawMemoStamps();
    gDrawMemosBypassed = false;
    gPasteRoom = kUnlimitedPasteRoom;
}
