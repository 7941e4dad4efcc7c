// The ten tables of the icon font, each built from the few facts it needs.
#pragma once

#include <string>
#include <vector>

#include "byte_writer.h"
#include "glyph_encoding.h"

namespace iconfont {

constexpr int kUnitsPerEm = 1024;
constexpr int kAdvance = 1024;
constexpr uint32_t kFirstChar = 0x41;  // glyph n sits on the letter 0x40 + n
constexpr uint32_t kLastChar = 0x50;

// What the header tables derive from the glyphs.
struct GlyphFacts {
    int numGlyphs = 0;
    Box bounds;  // union of the stored boxes of the glyphs that have contours
    int maxPoints = 0;
    int maxContours = 0;
    int minRightSideBearing = 0;
    int xMaxExtent = 0;
};

struct NameRecordText {
    uint16_t nameId;
    std::string text;  // ASCII
};

// longDateTime: seconds since 1904-01-01 00:00 UTC.
Bytes HeadTable(const Box& bounds, uint64_t longDateTime);
Bytes HheaTable(const GlyphFacts& facts);
Bytes MaxpTable(const GlyphFacts& facts);
Bytes Os2Table(const Box& bounds);
Bytes HmtxTable(int numGlyphs);
Bytes CmapTable();
// offsets: numGlyphs + 1 even byte offsets into glyf.
Bytes LocaTable(const std::vector<uint32_t>& offsets);
Bytes PostTable(int numGlyphs);
// One Macintosh record (8-bit text) and one Windows record (UTF-16BE) per text.
Bytes NameTable(const std::vector<NameRecordText>& texts);

}  // namespace iconfont
