#include <windows.h>

#include "app_session.h"
#include "clipboard_text.h"
#include "device.h"
#include "failure_report.h"
#include "imgui.h"
#include "imgui_impl_dx9.h"
#include "imgui_impl_win32.h"
#include "logo_decoder.h"
#include "ui_state.h"
#include "window_proc.h"

bool IsProcessElevated()
{
    SID_IDENTIFIER_AUTHORITY nt_authority = SECURITY_NT_AUTHORITY;
    PSID admins = nullptr;
    BOOL member = FALSE;
    if (AllocateAndInitializeSid(&nt_authority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                                 &admins)) {
        if (!CheckTokenMembership(nullptr, admins, &member))
            member = FALSE;
        FreeSid(admins);
    }
    return member != FALSE;
}

static WNDCLASSEXW WindowClass(HINSTANCE instance)
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_CLASSDC;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.lpszClassName = kWindowClassName;
    return wc;
}

// Wine's XInput runs a thread of its own that can fault when the backend's
// shutdown unloads the DLL under it, crashing the program at exit: keep
// whichever XInput the backend loaded until the process ends.
static void PinXInput()
{
    for (const wchar_t* name : {L"xinput1_4.dll", L"xinput1_3.dll", L"xinput9_1_0.dll", L"xinput1_2.dll", L"xinput1_1.dll"}) {
        HMODULE module = nullptr;
        if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, name, &module))
            return;
    }
}

static HWND RealCreateOverlay(HINSTANCE instance)
{
    return CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT, kWindowClassName, kWindowTitle, WS_POPUP, 0, 0,
                           GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance,
                           nullptr);
}

// Pure black is the colour key: transparent and click-through.
static BOOL RealSetColourKey(HWND window)
{
    return SetLayeredWindowAttributes(window, RGB(0, 0, 0), 0, LWA_COLORKEY);
}

const WindowCalls kRealWindowCalls = {RealCreateOverlay, RealSetColourKey};
WindowCalls gWindowCalls = kRealWindowCalls;

int StartUp(AppSession& session)
{
    gUiState->IsAdmin = IsProcessElevated();

    session.Instance = GetModuleHandleW(nullptr);
    const WNDCLASSEXW wc = WindowClass(session.Instance);
    if (RegisterClassExW(&wc) == 0) {
        ReportLastError(L"RegisterClassExW");
        return 1;
    }

    session.Window = gWindowCalls.CreateOverlay(session.Instance);
    if (session.Window == nullptr) {
        ReportLastError(L"CreateWindowExW");
        UnregisterClassW(kWindowClassName, session.Instance);
        return 1;
    }
    // Not among the failures that end the program, but a layered window stays
    // hidden until its attributes are set: say why nothing shows.
    if (!gWindowCalls.SetColourKey(session.Window))
        ReportLastError(L"SetLayeredWindowAttributes");

    if (!CreateDeviceD3D(session.Window)) {
        CleanupDeviceD3D();
        // A class cannot be unregistered while a window of it exists.
        DestroyWindow(session.Window);
        session.Window = nullptr;
        UnregisterClassW(kWindowClassName, session.Instance);
        return 1;
    }
    LoadLogoDecoder();

    ShowWindow(session.Window, SW_SHOWDEFAULT);
    UpdateWindow(session.Window);

    ImGui::CreateContext();
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    // The library's own getter converts the whole clipboard, however little
    // of it a paste can take.
    ImGui::GetIO().GetClipboardTextFn = ReadClipboardText;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplWin32_Init(session.Window))
        ReportFailure(L"ImGui_ImplWin32_Init");
    PinXInput();
    if (!ImGui_ImplDX9_Init(gD3DDevice))
        ReportFailure(L"ImGui_ImplDX9_Init");
    session.Quit = false;
    return 0;
}

void ShutDown(AppSession& session)
{
    ImGui_ImplDX9_Shutdown();
    ImGui_ImplWin32_Shutdown();
    ImGui::DestroyContext();
    CleanupDeviceD3D();
    FreeLogoDecoder();  // after the logo texture it made
    DestroyWindow(session.Window);
    session.Window = nullptr;
    UnregisterClassW(kWindowClassName, session.Instance);
}
