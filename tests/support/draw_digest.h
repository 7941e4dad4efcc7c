// Draw data reduced to one line per frame, for guards that compare whole
// frames with a committed golden file: a change of any vertex, index, clip
// rectangle, texture or command range changes the line.
#pragma once

#include <string>
#include <vector>

// The last rendered frame: lists, vertices, indices, commands and an FNV-1a
// 64 hash over all of it (textures counted by order of first use).
std::string DescribeDrawData();

// Compares lines with the golden file at path, reporting the first few
// differences; with CORVANE_UPDATE_GOLDEN=1 writes the file instead (the
// header line first) and skips.
void ExpectGoldenLines(const std::vector<std::string>& lines, const char* path, const char* header);
