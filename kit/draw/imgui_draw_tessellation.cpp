// Compiles the library's draw code with finer automatic circles: every
// automatic circle or arc gets at least 100 and at most 1000 segments, so the
// kit's rounded shapes stay smooth at every size. The library's own files are
// left untouched; its two limits are replaced here before its draw code sees
// them (imgui_internal.h is guarded, so the include inside imgui_draw.cpp
// keeps these values).
#include "imgui.h"
#include "imgui_internal.h"

// On an upgrade, re-check that imgui_draw.cpp still reads these two limits
// only through imgui_internal.h's guarded definitions.
static_assert(IMGUI_VERSION_NUM == 19010);

#undef IM_DRAWLIST_CIRCLE_AUTO_SEGMENT_MIN
#undef IM_DRAWLIST_CIRCLE_AUTO_SEGMENT_MAX
#define IM_DRAWLIST_CIRCLE_AUTO_SEGMENT_MIN 100
#define IM_DRAWLIST_CIRCLE_AUTO_SEGMENT_MAX 1000

#include "imgui_draw.cpp"
