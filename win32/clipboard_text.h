// The library's clipboard getter for the overlay (io.GetClipboardTextFn).
#pragma once

// The clipboard's Unicode text as UTF-8, in the library context's clipboard
// buffer, read no further than the paste in progress can take (gPasteRoom);
// null when the clipboard cannot be opened or holds no text.
const char* ReadClipboardText(void* user_data);
