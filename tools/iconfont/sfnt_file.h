// Lays tables out as one TrueType file: the directory sorted by tag, the data
// in the order given, each table on a 4-byte boundary.
#pragma once

#include <string>
#include <vector>

#include "byte_writer.h"

namespace iconfont {

struct SfntTable {
    std::string tag;
    Bytes data;
};

// The standard table checksum: the sum of big-endian 32-bit words, the last
// one zero-padded.
uint32_t TableChecksum(const uint8_t* data, size_t length);

// Writes the file with every checksum set; head.checkSumAdjustment makes the
// whole file sum to 0xB1B0AFBA.
Bytes AssembleSfnt(const std::vector<SfntTable>& tablesInFileOrder);

}  // namespace iconfont
