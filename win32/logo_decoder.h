// D3DX 9 decodes the logo image. It is not part of a stock Windows (it comes
// with the separate DirectX runtime), so it is looked up at run time: where
// it is missing the program still starts and the header shows its glyph.
#pragma once

#include <windows.h>
#include <d3dx9tex.h>

using LogoDecodeFn = decltype(&D3DXCreateTextureFromFileInMemoryEx);

// Loads the library from the system folder and finds its texture loader;
// false (and a line in the debugger output) when either is missing.
bool LoadLogoDecoder(const wchar_t* dll_name = L"d3dx9_43.dll");

// Frees the library (at exit, after the logo texture is released).
void FreeLogoDecoder();

// The texture loader, or null while the library is not loaded.
LogoDecodeFn LogoDecoder();
