/*
 * Each init call creates its empty holder object once, through InitHeapGlobal.
 */
#include "kit_holders.h"

#include "heap_global.h"

Widgets* gWidgets = nullptr;
DrawHelpers* gDrawHelpers = nullptr;

void InitWidgets()
{
    InitHeapGlobal<gWidgets>();
}

void InitDrawHelpers()
{
    InitHeapGlobal<gDrawHelpers>();
}
