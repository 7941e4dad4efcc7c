#include "kit/widget_anim_map.h"

#include <cstdlib>

WidgetAnimMap* gWidgetAnimMap = nullptr;

static void DeleteWidgetAnimMap()
{
    delete gWidgetAnimMap;
    gWidgetAnimMap = nullptr;
}

void InitWidgetAnimMap()
{
    gWidgetAnimMap = new WidgetAnimMap();
    gWidgetAnimMap->Records.max_load_factor(1.0f);
    gWidgetAnimMap->Records.rehash(8);
    std::atexit(DeleteWidgetAnimMap);
}
