/*
 * Sets up the global record map, averaging at most one record per bucket, with at least eight
 * buckets to start.
 */
#include "widget_anim_map.h"

#include "heap_global.h"

WidgetAnimMap* gWidgetAnimMap = nullptr;

void InitWidgetAnimMap()
{
    InitHeapGlobal<gWidgetAnimMap>();
    gWidgetAnimMap->Records.max_load_factor(1.0f);
    gWidgetAnimMap->Records.rehash(8);
}
