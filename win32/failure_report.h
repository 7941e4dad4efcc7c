// Start-up and recovery failures, written to the debugger output so that a
// user or a test can see why the program ended or keeps recovering.
#pragma once

#include <windows.h>

// "Corvane Optimizer: <what> failed (HRESULT 0x8876086A)"
void ReportFailure(const wchar_t* what, HRESULT hr);

// "Corvane Optimizer: <what> failed", for calls that give no HRESULT.
void ReportFailure(const wchar_t* what);

// For Win32 calls that say why through the thread's last error: reported with
// its HRESULT, or without a code when the call left none. Call it straight
// after the failed call, before anything else can overwrite the error.
void ReportLastError(const wchar_t* what);
