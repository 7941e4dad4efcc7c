#include "clipboard_text.h"

#include <windows.h>

#include "clipboard_read.h"
#include "imgui.h"
#include "imgui_internal.h"

const char* ReadClipboardText(void*)
{
    ImVector<char>& text = GImGui->ClipboardHandlerData;
    text.resize(0);
    if (!OpenClipboard(nullptr))
        return nullptr;
    bool read = false;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const void* units = GlobalLock(data)) {
            // The block's end bounds the read: nothing makes its owner end it
            // with a NUL.
            ClipboardTextToUtf8(static_cast<const ImWchar16*>(units), GlobalSize(data) / sizeof(ImWchar16), gPasteRoom,
                                text);
            GlobalUnlock(data);
            read = true;
        }
    }
    CloseClipboard();
    return read ? text.Data : nullptr;
}
