// Rebuilds the library's font atlas from every font the cache was asked for.
#pragma once

#include "imgui.h"

struct FontRecord;

// The configuration a record is added with at the current UI scale.
ImFontConfig FontConfigFor(const FontRecord& record, float scale);

// Clears the atlas and adds every cached record in order of request, then
// builds it. Records that cannot be built (no bytes, or a size that rounds to
// nothing) are left out with a null font, so their callers use the default font.
// Uploading the new texture is the renderer's business.
void RebuildFontAtlas();
