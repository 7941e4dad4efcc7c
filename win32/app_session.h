// Start-up, one pass of the frame loop, and shutdown of the program.
#pragma once

#include <windows.h>

struct AppSession {
    HINSTANCE Instance = nullptr;
    HWND Window = nullptr;
    bool Quit = false;
};

// The calls whose results the frame loop acts on, replaceable so that tests
// can script device loss without a real lost device.
struct FrameLoopCalls {
    HRESULT (*TestCooperativeLevel)();
    HRESULT (*Present)();
    void (*Sleep)(DWORD milliseconds);
    void (*ResetDevice)();
};

extern FrameLoopCalls gFrameLoopCalls;
extern const FrameLoopCalls kRealFrameLoopCalls;

// The window calls of start-up that cannot be made to fail for real in a
// test, replaceable so that tests can. Each sets the thread's last error when
// it fails, as the system's calls do.
struct WindowCalls {
    HWND (*CreateOverlay)(HINSTANCE instance);
    BOOL (*SetColourKey)(HWND window);
};

extern WindowCalls gWindowCalls;
extern const WindowCalls kRealWindowCalls;

constexpr wchar_t kWindowClassName[] = L"Corvane Optimizer";
constexpr wchar_t kWindowTitle[] = L"Corvane Optimizer v1.0";

// Whether the process runs with the Administrators group enabled (elevated).
bool IsProcessElevated();

// Creates the window, the device and the library context. Returns 0 on
// success, or the exit code 1 after undoing what it had created.
int StartUp(AppSession& session);

// One pass of the frame loop; false once the loop must end.
bool FramePass(AppSession& session);

// Releases everything StartUp created, in order.
void ShutDown(AppSession& session);
