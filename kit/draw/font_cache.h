// Widgets ask for fonts by (font file bytes, pixel size at scale 1); the frame
// loop builds the atlas from every pair ever asked for, in order of request.
#pragma once

#include <vector>

#include "font_bytes.h"
#include "imgui.h"

struct FontRecord {
    FontBytes TtfData;  // the cache's own copy; the atlas borrows it
    float SizePx = 0;
    ImFont* Font = nullptr;
    // The caller's array whose bytes last matched TtfData: a request from the
    // same array is a hit without comparing the file again.
    const unsigned char* MatchedFrom = nullptr;
};

// Moving a record moves its byte buffer without reallocating it, so the
// atlas's borrowed pointers survive the list growing.
struct FontCache {
    std::vector<FontRecord> Records;
};

extern FontCache* gFontCache;

void InitFontCache();

// The font built for (bytes, px), or null until the next atlas rebuild.
// The contents are the key, not the array they come from; an array once
// passed must keep its contents while it lives (the program's fonts are
// read-only for the whole run).
ImFont* GetCachedFont(FontCache& cache, const FontBytes& bytes, float px);
void AddFontRecord(FontCache& cache, const FontBytes& bytes, float px);
