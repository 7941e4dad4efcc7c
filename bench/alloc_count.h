// Counts heap allocations: every operator new of the process and every
// allocation of the GUI library, so a benchmark can tell that a steady frame
// allocates nothing.
#pragma once

#include <cstdint>

// Allocations since the program started.
std::uint64_t HeapAllocations();
