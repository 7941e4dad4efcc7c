#include "kit/kit_holders.h"

#include "kit/heap_global.h"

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
