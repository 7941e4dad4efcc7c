// Turning what was just drawn: every vertex from gRotationStartVtx to the end
// of a draw list, about a centre.
#include "draw_rotate.h"

#include "imgui_internal.h"

#include <cfloat>
#include <cmath>

int gRotationStartVtx = 0;

ImVec2 RotationCenter(ImDrawList* dl)
{
    ImVec2 lo(FLT_MAX, FLT_MAX);
    ImVec2 hi(-FLT_MAX, -FLT_MAX);
    for (int i = gRotationStartVtx; i < dl->VtxBuffer.Size; i++) {
        lo = ImMin(lo, dl->VtxBuffer.Data[i].pos);
        hi = ImMax(hi, dl->VtxBuffer.Data[i].pos);
    }
    if (lo.x > hi.x)
        return ImVec2(0, 0);  // nothing drawn since the start
    return ImVec2((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
}

// Turns by 90 degrees minus `degrees` (clockwise on screen when positive), so
// callers count their angles from the glyph as drawn at 90. The divisor is
// the float 57.3, not 180 / pi: 90 is a turn of about 0.007 degrees, not none.
void RotateVertices(ImDrawList* dl, float degrees, ImVec2 centre)
{
    if (centre.x == 0.0f && centre.y == 0.0f)
        centre = RotationCenter(dl);
    const float t = degrees / 57.3f;
    const float s = std::sin(t);
    const float c = std::cos(t);
    const float shift_x = s * centre.x - c * centre.y - centre.x;
    const float shift_y = s * centre.y + c * centre.x - centre.y;
    for (int i = gRotationStartVtx; i < dl->VtxBuffer.Size; i++) {
        ImVec2& p = dl->VtxBuffer.Data[i].pos;
        p = ImVec2(p.x * s - p.y * c - shift_x, p.x * c + p.y * s - shift_y);
    }
}
