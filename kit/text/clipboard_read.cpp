#include "clipboard_read.h"

size_t gPasteRoom = kUnlimitedPasteRoom;
