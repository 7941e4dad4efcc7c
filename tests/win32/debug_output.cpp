#include "win32/debug_output.h"

namespace {

// Newer systems raise a wide-text exception first and, when no debugger took
// it, the narrow one as well; the narrow one is therefore always seen once.
constexpr DWORD kPrintNarrow = 0x40010006;  // DBG_PRINTEXCEPTION_C

std::string gCaptured;

LONG CALLBACK OnException(EXCEPTION_POINTERS* info)
{
    const EXCEPTION_RECORD& record = *info->ExceptionRecord;
    if (record.ExceptionCode == kPrintNarrow && record.NumberParameters >= 2)
        gCaptured += reinterpret_cast<const char*>(record.ExceptionInformation[1]);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

DebugOutputCapture::DebugOutputCapture()
{
    gCaptured.clear();
    Handler = AddVectoredExceptionHandler(1, OnException);
}

DebugOutputCapture::~DebugOutputCapture()
{
    RemoveVectoredExceptionHandler(Handler);
}

const std::string& DebugOutputCapture::Text() const
{
    return gCaptured;
}

size_t DebugOutputCapture::Count(const std::string& part) const
{
    size_t n = 0;
    for (size_t at = gCaptured.find(part); at != std::string::npos; at = gCaptured.find(part, at + 1))
        n++;
    return n;
}
