// Collects what the process writes with OutputDebugString while it lives.
// The call raises a debug-print exception that a vectored handler sees
// before the system's own, debugger or not.
#pragma once

#include <string>

#include <windows.h>

class DebugOutputCapture {
public:
    DebugOutputCapture();
    ~DebugOutputCapture();
    DebugOutputCapture(const DebugOutputCapture&) = delete;
    DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;

    // Everything written so far.
    const std::string& Text() const;
    // How many times `part` was written so far.
    size_t Count(const std::string& part) const;

private:
    PVOID Handler;
};
