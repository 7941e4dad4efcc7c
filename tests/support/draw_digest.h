// Draw data reduced to one record per frame, for guards over scripted runs.
// Two parts: a hash of every byte (vertex positions and uvs included), only
// ever compared with another run of the same build; and an outline of what is
// exact by construction on any machine (lists, counts, indices, commands with
// their clip rectangles and textures, and the colour of every vertex), which
// may be compared with a committed file. Vertex positions and uvs stay out of
// the outline: the library's anti-aliased edges come from the CPU's
// reciprocal square root estimate, whose low bits differ between CPU makers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DrawnFrame {
    std::string Line;       // the caller's label, then lists, vertices, indices, commands and the outline's hash
    std::uint64_t Bytes;    // FNV-1a 64 over all the draw data
};

// The last rendered frame, labelled.
DrawnFrame DescribeDrawData(const std::string& label);

// Two runs of one script must have drawn the same bytes in every frame:
// reports the first few frames that differ.
void ExpectSameFrames(const std::vector<DrawnFrame>& expected, const std::vector<DrawnFrame>& actual,
                      const char* expected_name, const char* actual_name);

// Compares the frames' lines with the committed file at path, reporting the
// first few differences; with CORVANE_UPDATE_GOLDEN=1 writes the file instead
// (the header line first) and skips.
void ExpectGoldenLines(const std::vector<DrawnFrame>& frames, const char* path, const char* header);
