/*
 * Creates the shared animation-record map with at least eight buckets and a load factor of one.
 */
#include "kit/widget_anim_map.h"

#include "kit/heap_global.h"

WidgetAnimMap* gWidgetAnimMap = nullptr;

void InitWidgetAnimMap()
{
    InitHeapGlobal<gWidgetAnimMap>();
    gWidgetAnimMap->Records.max_load_factor(1.0f);
    gWidgetAnimMap->Records.rehash(8);
}
