// Turning what was just drawn: every vertex from gRotationStartVtx to the end
// of a draw list, about a centre.
#pragma once

#include "imgui.h"

// The vertex count a caller saves just before drawing what it will turn.
extern int gRotationStartVtx;

// The centre of the box around what was drawn since gRotationStartVtx.
ImVec2 RotationCenter(ImDrawList* dl);
void RotateVertices(ImDrawList* dl, float degrees, ImVec2 centre);
