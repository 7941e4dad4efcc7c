// The overlay's window procedure.
#pragma once

#include <windows.h>

// The caption band at the top of the overlay, in client pixels (not scaled).
constexpr int kCaptionBandHeight = 60;

LRESULT WINAPI WndProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);
