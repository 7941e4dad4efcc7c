// A clip rectangle on any draw list, always inside the list's current one.
#include "draw_helpers.h"

void PushDrawListClipRect(ImDrawList* dl, const ImVec2& clip_min, const ImVec2& clip_max)
{
    dl->PushClipRect(clip_min, clip_max, true);
}
