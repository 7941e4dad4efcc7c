/*
 * Handles the overlay's window messages once the ImGui backend has declined them: it stores resize
 * sizes, turns presses in the top band into caption drags, blocks the keyboard window menu and
 * ends the message loop on destroy.
 */
#include "window_proc.h"

#include "device.h"
#include "imgui.h"

extern IMGUI_IMPL_API LRESULT ImGui_ImplWin32_WndProcHandler(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

LRESULT WINAPI WndProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam)
{
    // A message the backend handled returns 1 without reaching the switch.
    if (ImGui_ImplWin32_WndProcHandler(window, msg, wparam, lparam))
        return 1;

    switch (msg) {
    case WM_SIZE:
        // Minimizing reports zero sizes, so it is skipped.
        if (wparam == SIZE_MINIMIZED)
            return 0;
        gResizeWidth = LOWORD(lparam);  // applied by the next pass
        gResizeHeight = HIWORD(lparam);
        return 0;
    case WM_NCHITTEST: {
        const LRESULT hit = DefWindowProcW(window, msg, wparam, lparam);
        if (hit == HTCLIENT) {
            // The short casts keep coordinates left of or above the primary screen negative.
            POINT cursor{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
            ScreenToClient(window, &cursor);
            // With a band of 60, client y 59 drags while y 60 stays a client hit.
            if (cursor.y < kCaptionBandHeight)
                return HTCAPTION;  // a press here moves the whole overlay
        }
        return hit;
    }
    case WM_SYSCOMMAND:
        // The system uses the low four bits, so they are masked off first.
        if ((wparam & 0xFFF0) == SC_KEYMENU)  // Alt and F10 open no window menu
            return 0;
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, msg, wparam, lparam);
}
