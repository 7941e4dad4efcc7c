// Reads a TrueType file's table directory and checks its sums, for tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SfntTable {
    std::string Tag;
    uint32_t Checksum;
    uint32_t Offset;
    uint32_t Length;
};

uint16_t ReadU16(const std::vector<unsigned char>& bytes, size_t at);
uint32_t ReadU32(const std::vector<unsigned char>& bytes, size_t at);

// The standard sum of big-endian 32-bit words, the last one zero-padded.
uint32_t SfntChecksum(const std::vector<unsigned char>& bytes, size_t offset, size_t length);

std::vector<SfntTable> SfntTables(const std::vector<unsigned char>& bytes);
std::optional<SfntTable> FindSfntTable(const std::vector<unsigned char>& bytes, const std::string& tag);

// The table's checksum as the file format defines it: head is summed with its
// checkSumAdjustment taken as zero.
uint32_t ExpectedTableChecksum(const std::vector<unsigned char>& bytes, const SfntTable& table);
