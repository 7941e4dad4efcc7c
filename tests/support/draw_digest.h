// Draw data reduced to one record per frame, for guards over scripted runs.
// Two parts: a hash of every byte (vertex positions and uvs included), only
// ever compared with another run of the same build; and an outline of what is
// exact by construction on any machine (each list's owner, counts and
// indices, each command's clip rectangle, texture, offsets and element count,
// and the colour of every vertex), which may be compared with a committed
// file. Vertex positions and uvs stay out of the outline: the library's
// anti-aliased edges come from the CPU's reciprocal square root estimate,
// whose low bits differ between CPU makers.
//
// A failure names the frame, the list, the command and the field that differ.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "imgui.h"

struct CommandOutline {
    ImVec4 Clip;
    int Texture = 0;  // by order of first use in the frame, not by address
    unsigned VtxOffset = 0;
    unsigned IdxOffset = 0;
    unsigned Elements = 0;
    bool Callback = false;
    // The colours of the vertices the command's indices reach (each vertex
    // once), ascending, with how many vertices have each.
    std::vector<std::pair<ImU32, int>> Colours;

    bool operator==(const CommandOutline&) const = default;
};

struct ListOutline {
    std::string Owner;
    int Vertices = 0;
    int Indices = 0;
    std::uint64_t IndexHash = 0;   // FNV-1a 64 over the index bytes
    std::uint64_t ColourHash = 0;  // FNV-1a 64 over every vertex colour, in order
    std::vector<CommandOutline> Commands;

    bool operator==(const ListOutline&) const = default;
};

struct DrawnFrame {
    std::string Label;  // the caller's
    std::vector<ListOutline> Lists;
    // FNV-1a 64 over all the draw data, and over each list's vertices: for
    // runs of one build only.
    std::uint64_t Bytes = 0;
    std::vector<std::uint64_t> VertexBytes;
};

// The last rendered frame, labelled.
DrawnFrame DescribeDrawData(const std::string& label);

// Two runs of one script must have drawn the same bytes in every frame:
// reports the first few frames that differ, and what differs in each.
void ExpectSameFrames(const std::vector<DrawnFrame>& expected, const std::vector<DrawnFrame>& actual,
                      const char* expected_name, const char* actual_name);

// Compares the frames' outlines with the committed file at path, reporting
// the first few frames that differ and what differs in each; with
// CORVANE_UPDATE_GOLDEN=1 writes the file instead (the header line first)
// and skips.
void ExpectGoldenOutlines(const std::vector<DrawnFrame>& frames, const char* path, const char* header);

// The file's form, for the tests of this support: one line per frame (its
// label, then its lists, vertices, indices and commands in all), and under it
// the lists that differ from the same list of the frame before, each with its
// commands; a list not written is the one before it.
std::string WriteOutlines(const std::vector<DrawnFrame>& frames);
// Reads that form back; on a malformed line, fills `error` and stops.
std::vector<DrawnFrame> ReadOutlines(const std::string& text, std::string* error);
// What differs between two outlines of a frame, a line each, at most `limit`
// lines; empty when they are the same.
std::string DescribeOutlineDifference(const DrawnFrame& drawn, const DrawnFrame& recorded, const char* drawn_name,
                                      const char* recorded_name, int limit = 6);
