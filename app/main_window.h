// Draws the program's whole interface for one frame.
#pragma once

void RenderMainWindow();
