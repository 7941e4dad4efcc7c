// The one Direct3D 9 device, its presentation parameters and the logo texture.
#pragma once

#include <cstddef>
#include <cstdint>

#include <windows.h>
#include <d3d9.h>

extern IDirect3D9* gD3D;
extern IDirect3DDevice9* gD3DDevice;
extern D3DPRESENT_PARAMETERS gD3DPresentParams;
extern bool gDeviceLost;
extern uint32_t gResizeWidth;
extern uint32_t gResizeHeight;
extern IDirect3DTexture9* gLogoTexture;
// A logo decode failed on this device: it is not tried again until a reset.
extern bool gLogoDecodeFailed;
// A reset failed and was reported: later failures are not, until one succeeds.
extern bool gResetFailureReported;

// The embedded logo image, a PNG file.
extern const unsigned char gLogoPng[];
extern const std::size_t gLogoPngSize;

// Creates gD3D and gD3DDevice for the overlay; false when either fails.
bool CreateDeviceD3D(HWND window);

// Creates gD3DDevice from gD3D and gD3DPresentParams for the overlay.
HRESULT RealCreateDevice(HWND window);
// The device creation CreateDeviceD3D calls, replaceable so that tests can
// make it fail.
extern HRESULT (*gCreateDeviceCall)(HWND window);

// Releases default-pool resources, resets the device and rebuilds the
// renderer's device objects. A failed reset sets gDeviceLost and makes
// nothing; the first of a run of failures is reported.
void ResetDevice();

// Creates the renderer backend's device objects.
void CreateRendererObjects();

// Releases the logo texture, the device and the Direct3D object.
void CleanupDeviceD3D();

// Decodes the embedded logo into gLogoTexture (left null on failure, and
// where the decoder's library is missing). A failure is reported, and marks
// the device so that later calls do nothing until a reset.
void CreateLogoTexture();

// Decodes the embedded logo into gLogoTexture with the loaded decoder.
HRESULT RealDecodeLogo();
// The decode CreateLogoTexture calls once a decoder is loaded, replaceable so
// that tests can make it fail.
extern HRESULT (*gDecodeLogoCall)();
