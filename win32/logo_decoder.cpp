/*
 * Loads the texture decoder at run time: LoadLogoDecoder keeps the module and its one export in
 * file statics, LogoDecoder hands the function out (null until a load succeeds) and
 * FreeLogoDecoder drops both.
 */
#include "logo_decoder.h"

#include <cwchar>

#include "failure_report.h"

static HMODULE gLogoDecoderModule = nullptr;
static LogoDecodeFn gLogoDecode = nullptr;

bool LoadLogoDecoder(const wchar_t* dll_name)
{
    // A second load replaces the first module instead of leaking it.
    FreeLogoDecoder();
    // The system folder only: never a same-named DLL from the current or the
    // program's folder.
    gLogoDecoderModule = LoadLibraryExW(dll_name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (gLogoDecoderModule == nullptr) {
        const HRESULT hr = HRESULT_FROM_WIN32(GetLastError());
        wchar_t what[96];
        std::swprintf(what, sizeof(what) / sizeof(what[0]), L"Loading %ls for the logo", dll_name);
        ReportFailure(what, hr);
        return false;
    }
    gLogoDecode = reinterpret_cast<LogoDecodeFn>(
        reinterpret_cast<void*>(GetProcAddress(gLogoDecoderModule, "D3DXCreateTextureFromFileInMemoryEx")));
    if (gLogoDecode == nullptr) {
        ReportFailure(L"Finding D3DXCreateTextureFromFileInMemoryEx", HRESULT_FROM_WIN32(GetLastError()));
        FreeLogoDecoder();
        return false;
    }
    return true;
}

void FreeLogoDecoder()
{
    // Cleared first so LogoDecoder never returns a pointer into a freed module.
    gLogoDecode = nullptr;
    if (gLogoDecoderModule != nullptr) {
        FreeLibrary(gLogoDecoderModule);
        gLogoDecoderModule = nullptr;
    }
}

LogoDecodeFn LogoDecoder()
{
    return gLogoDecode;
}
