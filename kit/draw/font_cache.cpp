/*
 * Looks up fonts by file contents and pixel size. On a miss it appends a record with no font and
 * sets the shared kit state's FontsDirty flag. That flag tells the frame loop to rebuild the
 * atlas, and the rebuild is what fills in the record's Font.
 */
#include "font_cache.h"

#include <cstring>

#include "heap_global.h"
#include "kit_state.h"

FontCache* gFontCache = nullptr;

void InitFontCache()
{
    InitHeapGlobal<gFontCache>();
}

static bool SameBytes(FontRecord& record, const FontBytes& bytes)
{
    const FontBytes& data = record.TtfData;
    if (data.size() != bytes.size())
        return false;
    // An empty request equals any empty record. A request from the array that last matched skips
    // the full byte comparison.
    if (bytes.empty() || record.MatchedFrom == bytes.data())
        return true;
    if (std::memcmp(data.data(), bytes.data(), bytes.size()) != 0)
        return false;
    record.MatchedFrom = bytes.data();
    return true;
}

static FontRecord* FindRecord(FontCache& cache, const FontBytes& bytes, float px)
{
    for (FontRecord& record : cache.Records)
        if (record.SizePx == px && SameBytes(record, bytes))
            return &record;
    return nullptr;
}

void AddFontRecord(FontCache& cache, const FontBytes& bytes, float px)
{
    cache.Records.push_back(FontRecord{bytes, px, nullptr, bytes.data()});
}

ImFont* GetCachedFont(FontCache& cache, const FontBytes& bytes, float px)
{
    if (FontRecord* hit = FindRecord(cache, bytes, px))
        return hit->Font;
    AddFontRecord(cache, bytes, px);
    gKitState->FontsDirty = true;
    // A new record's Font is still null, so the first request for a pair always returns null.
    return cache.Records.back().Font;
}
