#include "font_atlas.h"

#include <climits>
#include <cmath>

#include "font_cache.h"
#include "ui_state.h"

// Every field not set here keeps the library's default: 2 x 1 oversampling,
// no pixel snapping, no merging, plain rasterizing, the library's own
// ellipsis glyph. (Builder flags are read only by a FreeType builder, which
// no build uses.)
ImFontConfig FontConfigFor(const FontRecord& record, float scale)
{
    ImFontConfig config;
    config.FontData = const_cast<unsigned char*>(record.TtfData.data());
    config.FontDataSize = static_cast<int>(record.TtfData.size());
    config.FontDataOwnedByAtlas = false;
    const float size = std::round(record.SizePx * scale);
    config.SizePixels = size > 0 ? size : 0;  // NaN fails the test too
    config.GlyphRanges = ImGui::GetIO().Fonts->GetGlyphRangesCyrillic();
    return config;
}

// This library version copies data it does not own; hand the atlas our bytes
// back so it borrows them as intended instead of holding a second copy.
static ImFont* AddBorrowedFont(ImFontAtlas* atlas, const ImFontConfig& config)
{
    ImFont* font = atlas->AddFont(&config);
    ImFontConfig& stored = atlas->ConfigData.back();
    if (stored.FontData != config.FontData) {
        IM_FREE(stored.FontData);
        stored.FontData = config.FontData;
        stored.FontDataOwnedByAtlas = false;
    }
    return font;
}

static bool CanBuild(const FontRecord& record, const ImFontConfig& config)
{
    return !record.TtfData.empty() && record.TtfData.size() <= static_cast<size_t>(INT_MAX) && config.SizePixels > 0;
}

void RebuildFontAtlas()
{
    UiState& ui = *gUiState;
    ui.Kit.Scale = static_cast<float>(ui.Kit.ScalePercent) / 100.0f;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    for (FontRecord& record : gFontCache->Records) {
        const ImFontConfig config = FontConfigFor(record, ui.Kit.Scale);
        record.Font = CanBuild(record, config) ? AddBorrowedFont(atlas, config) : nullptr;
    }
    atlas->Build();
    ui.Kit.FontsDirty = false;
}
