/*
 * Formats a failure as one line prefixed with the program name, with or without its HRESULT, and
 * sends it to the debugger output.
 */
#include "failure_report.h"

#include <cwchar>

void ReportFailure(const wchar_t* what, HRESULT hr)
{
    wchar_t line[160];
    std::swprintf(line, sizeof(line) / sizeof(line[0]), L"Corvane Optimizer: %ls failed (HRESULT 0x%08lX)\n", what,
                  static_cast<unsigned long>(hr));
    OutputDebugStringW(line);
}

void ReportFailure(const wchar_t* what)
{
    wchar_t line[160];
    std::swprintf(line, sizeof(line) / sizeof(line[0]), L"Corvane Optimizer: %ls failed\n", what);
    OutputDebugStringW(line);
}

void ReportLastError(const wchar_t* what)
{
    // Read first; reported without a code when no error was left.
    const DWORD error = GetLastError();
    if (error == ERROR_SUCCESS)
        ReportFailure(what);
    else
        ReportFailure(what, HRESULT_FROM_WIN32(error));
}
