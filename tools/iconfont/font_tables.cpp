#include "font_tables.h"

namespace iconfont {

Bytes HeadTable(const Box& bounds, uint64_t longDateTime) {
    Bytes b;
    PutU32(b, 0x00010000);  // version 1.0
    PutU32(b, 0x00010000);  // fontRevision 1.0
    PutU32(b, 0);           // checkSumAdjustment, set once the file is whole
    PutU32(b, 0x5F0F3CF5);
    PutU16(b, 0x000B);  // baseline at 0, lsb point at 0, whole-pixel ppem
    PutU16(b, kUnitsPerEm);
    PutU64(b, longDateTime);  // created
    PutU64(b, longDateTime);  // modified
    PutI16(b, bounds.xMin);
    PutI16(b, bounds.yMin);
    PutI16(b, bounds.xMax);
    PutI16(b, bounds.yMax);
    PutU16(b, 0);  // macStyle
    PutU16(b, 8);  // lowestRecPPEM
    PutI16(b, 2);  // fontDirectionHint
    PutI16(b, 0);  // short loca
    PutI16(b, 0);  // glyphDataFormat
    return b;
}

Bytes HheaTable(const GlyphFacts& facts) {
    Bytes b;
    PutU32(b, 0x00010000);
    PutI16(b, kUnitsPerEm);  // ascender: the em fills the line
    PutI16(b, 0);            // descender
    PutI16(b, 92);           // lineGap
    PutU16(b, kAdvance);
    PutI16(b, 0);  // minLeftSideBearing: every stored lsb is 0
    PutI16(b, facts.minRightSideBearing);
    PutI16(b, facts.xMaxExtent);
    PutI16(b, 1);  // caretSlopeRise
    PutI16(b, 0);  // caretSlopeRun
    PutI16(b, 0);  // caretOffset
    for (int i = 0; i < 4; ++i) PutI16(b, 0);
    PutI16(b, 0);  // metricDataFormat
    PutU16(b, static_cast<uint32_t>(facts.numGlyphs));
    return b;
}

Bytes MaxpTable(const GlyphFacts& facts) {
    Bytes b;
    PutU32(b, 0x00010000);
    PutU16(b, static_cast<uint32_t>(facts.numGlyphs));
    PutU16(b, static_cast<uint32_t>(facts.maxPoints));
    PutU16(b, static_cast<uint32_t>(facts.maxContours));
    PutU16(b, 0);    // maxCompositePoints
    PutU16(b, 0);    // maxCompositeContours
    PutU16(b, 2);    // maxZones
    PutU16(b, 0);    // maxTwilightPoints
    PutU16(b, 10);   // maxStorage
    PutU16(b, 10);   // maxFunctionDefs
    PutU16(b, 0);    // maxInstructionDefs
    PutU16(b, 255);  // maxStackElements
    PutU16(b, 0);    // maxSizeOfInstructions
    PutU16(b, 0);    // maxComponentElements
    PutU16(b, 0);    // maxComponentDepth
    return b;
}

Bytes Os2Table(const Box& bounds) {
    Bytes b;
    PutU16(b, 1);         // version
    PutI16(b, kAdvance);  // xAvgCharWidth
    PutU16(b, 400);       // usWeightClass
    PutU16(b, 5);         // usWidthClass
    PutU16(b, 0x0008);    // fsType: editable embedding
    for (int v : {649, 716, 0, 143, 649, 716, 0, 491}) PutI16(b, v);  // sub- and superscript
    PutI16(b, 50);   // yStrikeoutSize
    PutI16(b, 264);  // yStrikeoutPosition
    PutI16(b, 0);    // sFamilyClass
    for (int v : {2, 0, 5, 3, 0, 0, 0, 0, 0, 0}) PutU8(b, static_cast<uint32_t>(v));  // PANOSE
    for (int i = 0; i < 4; ++i) PutU32(b, 0);  // ulUnicodeRange1-4
    PutTag(b, "CRVN");
    PutU16(b, 0x0040);  // fsSelection: regular
    PutU16(b, kFirstChar);
    PutU16(b, kLastChar);
    PutI16(b, kUnitsPerEm);  // sTypoAscender
    PutI16(b, 0);            // sTypoDescender
    PutI16(b, 92);           // sTypoLineGap
    PutU16(b, static_cast<uint32_t>(bounds.yMax));   // usWinAscent
    PutU16(b, static_cast<uint32_t>(-bounds.yMin));  // usWinDescent
    PutU32(b, 0x00000001);                           // Latin 1
    PutU32(b, 0);
    return b;
}

Bytes HmtxTable(int numGlyphs) {
    Bytes b;
    for (int i = 0; i < numGlyphs; ++i) {
        PutU16(b, kAdvance);
        PutI16(b, 0);
    }
    return b;
}

Bytes CmapTable() {
    constexpr uint32_t kFormat4At = 28, kFormat0At = 68;
    const int delta = 1 - static_cast<int>(kFirstChar);
    Bytes b;
    PutU16(b, 0);  // version
    PutU16(b, 3);  // encoding records
    PutU16(b, 0), PutU16(b, 3), PutU32(b, kFormat4At);  // Unicode BMP
    PutU16(b, 1), PutU16(b, 0), PutU32(b, kFormat0At);  // Macintosh Roman
    PutU16(b, 3), PutU16(b, 1), PutU32(b, kFormat4At);  // Windows Unicode BMP

    // Format 4, three segments: U+0000 on .notdef, the letters, the end marker.
    PutU16(b, 4);
    PutU16(b, 40);
    PutU16(b, 0);
    PutU16(b, 6);  // segCountX2
    PutU16(b, 4);  // searchRange
    PutU16(b, 1);  // entrySelector
    PutU16(b, 2);  // rangeShift
    for (uint32_t end : {0u, kLastChar, 0xFFFFu}) PutU16(b, end);
    PutU16(b, 0);  // reservedPad
    for (uint32_t start : {0u, kFirstChar, 0xFFFFu}) PutU16(b, start);
    for (int d : {0, delta, 1}) PutI16(b, d);
    for (int i = 0; i < 3; ++i) PutU16(b, 0);  // idRangeOffset

    // Format 0: the 256 single-byte codes.
    PutU16(b, 0);
    PutU16(b, 262);
    PutU16(b, 0);
    for (uint32_t code = 0; code < 256; ++code) {
        PutU8(b, code >= kFirstChar && code <= kLastChar ? code - kFirstChar + 1 : 0);
    }
    return b;
}

Bytes LocaTable(const std::vector<uint32_t>& offsets) {
    Bytes b;
    for (uint32_t o : offsets) PutU16(b, o / 2);
    return b;
}

Bytes PostTable(int numGlyphs) {
    Bytes b;
    PutU32(b, 0x00020000);
    PutU32(b, 0);   // italicAngle
    PutI16(b, 10);  // underlinePosition
    PutI16(b, 0);   // underlineThickness
    PutU32(b, 0);   // isFixedPitch
    for (int i = 0; i < 4; ++i) PutU32(b, 0);
    PutU16(b, static_cast<uint32_t>(numGlyphs));
    PutU16(b, 0);  // .notdef, a standard name
    for (int i = 1; i < numGlyphs; ++i) PutU16(b, static_cast<uint32_t>(257 + i));
    // Empty custom names, one more than the glyphs that use them: the layout
    // the font has always had.
    for (int i = 0; i < numGlyphs + 1; ++i) PutU8(b, 0);
    return b;
}

Bytes NameTable(const std::vector<NameRecordText>& texts) {
    const uint32_t count = static_cast<uint32_t>(texts.size() * 2);
    Bytes records, storage;
    auto add = [&](uint16_t platform, uint16_t encoding, uint16_t language, uint16_t id, const Bytes& s) {
        PutU16(records, platform);
        PutU16(records, encoding);
        PutU16(records, language);
        PutU16(records, id);
        PutU16(records, static_cast<uint32_t>(s.size()));
        PutU16(records, static_cast<uint32_t>(storage.size()));
        PutBytes(storage, s);
    };
    for (const NameRecordText& t : texts) add(1, 0, 0, t.nameId, Bytes(t.text.begin(), t.text.end()));
    for (const NameRecordText& t : texts) {
        Bytes wide;
        for (char c : t.text) PutU16(wide, static_cast<uint8_t>(c));
        add(3, 1, 0x0409, t.nameId, wide);
    }
    Bytes b;
    PutU16(b, 0);
    PutU16(b, count);
    PutU16(b, 6 + 12 * count);
    PutBytes(b, records);
    PutBytes(b, storage);
    return b;
}

}  // namespace iconfont
