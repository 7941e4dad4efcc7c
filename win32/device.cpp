#include "device.h"

#include "failure_report.h"
#include "imgui_impl_dx9.h"
#include "logo_decoder.h"

IDirect3D9* gD3D = nullptr;
IDirect3DDevice9* gD3DDevice = nullptr;
D3DPRESENT_PARAMETERS gD3DPresentParams = {};
bool gDeviceLost = false;
uint32_t gResizeWidth = 0;
uint32_t gResizeHeight = 0;
IDirect3DTexture9* gLogoTexture = nullptr;
bool gLogoDecodeFailed = false;
bool gResetFailureReported = false;

HRESULT RealCreateDevice(HWND window)
{
    return gD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                              &gD3DPresentParams, &gD3DDevice);
}

HRESULT (*gCreateDeviceCall)(HWND window) = RealCreateDevice;

bool CreateDeviceD3D(HWND window)
{
    gD3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (gD3D == nullptr) {
        ReportFailure(L"Direct3DCreate9");
        return false;
    }
    // Zero leaves the back buffer at the window's client size and format,
    // single, without multisampling.
    D3DPRESENT_PARAMETERS& pp = gD3DPresentParams;
    pp = {};
    pp.Windowed = TRUE;
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    pp.EnableAutoDepthStencil = TRUE;
    pp.AutoDepthStencilFormat = D3DFMT_D16;
    pp.PresentationInterval = D3DPRESENT_INTERVAL_ONE;  // vsync paces the loop
    const HRESULT hr = gCreateDeviceCall(window);
    if (hr < 0) {
        ReportFailure(L"CreateDevice", hr);
        return false;
    }
    return true;
}

static void ReleaseLogoTexture()
{
    if (gLogoTexture != nullptr) {
        gLogoTexture->Release();
        gLogoTexture = nullptr;
    }
}

void ResetDevice()
{
    // Default-pool resources must not outlive a reset; the logo is made again
    // later in the same pass.
    ReleaseLogoTexture();
    ImGui_ImplDX9_InvalidateDeviceObjects();
    // A failed reset leaves the device waiting for another one: it counts as
    // lost, so nothing is drawn on it and a later pass resets again. Such a
    // failure tends to repeat on every try: it is said once.
    const HRESULT hr = gD3DDevice->Reset(&gD3DPresentParams);
    if (hr < 0) {
        if (!gResetFailureReported)
            ReportFailure(L"Reset", hr);
        gResetFailureReported = true;
        gDeviceLost = true;
        return;  // nothing is made on it
    }
    gResetFailureReported = false;
    // A decode that failed may have been short of video memory, which a reset
    // gives back: it gets one more try.
    gLogoDecodeFailed = false;
    CreateRendererObjects();
}

void CreateRendererObjects()
{
    if (!ImGui_ImplDX9_CreateDeviceObjects())
        ReportFailure(L"ImGui_ImplDX9_CreateDeviceObjects");
}

void CleanupDeviceD3D()
{
    ReleaseLogoTexture();
    gLogoDecodeFailed = false;
    gResetFailureReported = false;
    if (gD3DDevice != nullptr) {
        gD3DDevice->Release();
        gD3DDevice = nullptr;
    }
    if (gD3D != nullptr) {
        gD3D->Release();
        gD3D = nullptr;
    }
}

HRESULT RealDecodeLogo()
{
    return LogoDecoder()(gD3DDevice, gLogoPng, static_cast<UINT>(gLogoPngSize), 150, 150, D3DX_DEFAULT, 0,
                         D3DFMT_UNKNOWN, D3DPOOL_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, &gLogoTexture);
}

HRESULT (*gDecodeLogoCall)() = RealDecodeLogo;

void CreateLogoTexture()
{
    // Once failed, every frame would fail the same way: the header draws its
    // glyph until a reset.
    if (gLogoDecodeFailed)
        return;
    if (LogoDecoder() == nullptr)  // no D3DX on this system: the header draws its glyph
        return;
    const HRESULT hr = gDecodeLogoCall();
    if (hr < 0) {
        ReportFailure(L"D3DXCreateTextureFromFileInMemoryEx", hr);
        gLogoDecodeFailed = true;
    }
}
