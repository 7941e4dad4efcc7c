// A glyph's outline read back from font bytes with the library's
// stb_truetype and flattened into straight edges, for coverage checks.
#pragma once

#include <vector>

struct GlyphEdge {
    double X0, Y0, X1, Y1;  // font units, y up
};

enum class FillRule { NonZero, EvenOdd };

struct CoveredBox {
    double XMin, YMin, XMax, YMax;
};

// The edges of the glyph that the font's character map gives `codepoint`.
std::vector<GlyphEdge> GlyphEdges(const std::vector<unsigned char>& ttf, int codepoint);

// Sum of the windings of the edges around (x, y).
int WindingAt(const std::vector<GlyphEdge>& edges, double x, double y);
bool Covers(const std::vector<GlyphEdge>& edges, double x, double y, FillRule rule = FillRule::NonZero);

// The covered intervals [start, end) along the horizontal line at y.
std::vector<std::pair<double, double>> CoveredSpans(const std::vector<GlyphEdge>& edges, double y, FillRule rule);

// The box of everything covered, found by scanning rows and columns `step`
// units apart; exact along each scan line.
CoveredBox CoveredExtent(const std::vector<GlyphEdge>& edges, double step);
