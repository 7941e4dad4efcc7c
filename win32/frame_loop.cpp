#include <windows.h>

#include "app_session.h"
#include "device.h"
#include "font_atlas.h"
#include "imgui.h"
#include "imgui_impl_dx9.h"
#include "imgui_impl_win32.h"
#include "key_releases.h"
#include "main_window.h"
#include "ui_state.h"

static HRESULT RealTestCooperativeLevel()
{
    return gD3DDevice->TestCooperativeLevel();
}

static HRESULT RealPresent()
{
    return gD3DDevice->Present(nullptr, nullptr, nullptr, nullptr);
}

static void RealSleep(DWORD milliseconds)
{
    Sleep(milliseconds);
}

const FrameLoopCalls kRealFrameLoopCalls = {RealTestCooperativeLevel, RealPresent, RealSleep, ResetDevice};
FrameLoopCalls gFrameLoopCalls = kRealFrameLoopCalls;

// Returns true when the quit message was among the pending messages.
static bool PumpMessages()
{
    bool quit = false;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        if (msg.message == WM_QUIT)
            quit = true;
    }
    return quit;
}

// How long a pass waits while the device cannot be drawn on, instead of
// presenting (which is what paces the loop otherwise).
constexpr DWORD kLostDeviceWaitMs = 10;

// False while the device stays lost.
static bool RecoverLostDevice()
{
    if (!gDeviceLost)
        return true;
    const HRESULT hr = gFrameLoopCalls.TestCooperativeLevel();
    if (hr == D3DERR_DEVICELOST)
        return false;
    gDeviceLost = false;
    if (hr == D3DERR_DEVICENOTRESET)
        gFrameLoopCalls.ResetDevice();  // marks the device lost again when it fails
    return true;
}

static void ApplyPendingResize()
{
    if (gResizeWidth == 0 || gResizeHeight == 0)
        return;
    gD3DPresentParams.BackBufferWidth = gResizeWidth;
    gD3DPresentParams.BackBufferHeight = gResizeHeight;
    gResizeWidth = gResizeHeight = 0;
    gFrameLoopCalls.ResetDevice();
}

// False while nothing may be drawn: the device is still lost, or a reset
// failed (drawing then is at best lost work, and under Wine a crash at the
// next present). A resize waits for the device to come back.
static bool PrepareDevice()
{
    if (!RecoverLostDevice())
        return false;
    ApplyPendingResize();
    return !gDeviceLost;
}

// Escape pressed since the last poll, in any application.
static bool EscapePressed()
{
    return (GetAsyncKeyState(VK_ESCAPE) & 1) != 0;
}

// A click-through overlay gets no mouse messages, and the backend reads the
// cursor only while the overlay has the focus: without this the interface
// could never become solid again once another window took the focus.
static void FeedCursorWhileUnfocused(HWND window)
{
    if (GetForegroundWindow() == window)
        return;
    POINT pos;
    if (GetCursorPos(&pos) && ScreenToClient(window, &pos))
        ImGui::GetIO().AddMousePosEvent(static_cast<float>(pos.x), static_cast<float>(pos.y));
}

// Solid exactly while the interface wants the mouse; written only on change.
static void UpdateClickThrough(HWND window)
{
    const LONG style = GetWindowLongW(window, GWL_EXSTYLE);
    LONG wanted = style;
    if (ImGui::GetIO().WantCaptureMouse)
        wanted &= ~WS_EX_TRANSPARENT;
    else
        wanted |= WS_EX_TRANSPARENT;
    if (wanted != style)
        SetWindowLongW(window, GWL_EXSTYLE, wanted);
}

static void RenderFrame()
{
    gD3DDevice->SetRenderState(D3DRS_ZENABLE, FALSE);
    gD3DDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    gD3DDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, FALSE);
    // Black is the colour key: whatever the interface leaves uncovered is see-through.
    gD3DDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, D3DCOLOR_RGBA(0, 0, 0, 0), 1.0f, 0);
    if (gD3DDevice->BeginScene() >= 0) {
        ImGui::Render();
        ImGui_ImplDX9_RenderDrawData(ImGui::GetDrawData());
        gD3DDevice->EndScene();
    }
    if (gFrameLoopCalls.Present() == D3DERR_DEVICELOST)
        gDeviceLost = true;
}

bool FramePass(AppSession& session)
{
    if (PumpMessages())
        session.Quit = true;
    if (session.Quit)
        return false;

    if (!PrepareDevice()) {
        // Escape ends the program whether or not a pass draws: a device that
        // never comes back must not keep it running.
        if (EscapePressed()) {
            session.Quit = true;
            return false;
        }
        // Nothing presents to pace the loop: without the wait, retrying would spin.
        gFrameLoopCalls.Sleep(kLostDeviceWaitMs);
        return true;
    }

    if (gUiState->Kit.FontsDirty) {
        RebuildFontAtlas();
        ImGui_ImplDX9_InvalidateDeviceObjects();
        CreateRendererObjects();
    }

    if (gLogoTexture == nullptr)
        CreateLogoTexture();
    gUiState->Kit.LogoTexture = gLogoTexture;

    ImGui_ImplDX9_NewFrame();
    ImGui_ImplWin32_NewFrame();
    FeedCursorWhileUnfocused(session.Window);
    // The frame counts a key as held for the whole time since the last one:
    // a release that came during a stall since the first pump (a reset, an
    // atlas rebuild) must reach it, and one queued behind a character must
    // come first, or a slow pass repeats a tap.
    if (PumpMessages()) {
        session.Quit = true;
        return false;
    }
    BringKeyReleasesForward();
    ImGui::NewFrame();
    RenderMainWindow();

    UpdateClickThrough(session.Window);
    if (EscapePressed())
        session.Quit = true;  // after this pass is drawn

    ImGui::EndFrame();
    RenderFrame();
    return !session.Quit;
}
