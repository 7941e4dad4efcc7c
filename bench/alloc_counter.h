// Counts heap allocations: every global operator new, and the library's own
// allocations once CountLibraryAllocations has installed its allocator.
#pragma once

#include <cstdint>

struct AllocCounts {
    uint64_t OperatorNew = 0;
    uint64_t Library = 0;
};

AllocCounts CurrentAllocCounts();

// Routes the library's allocations through a counting malloc; call it before
// any library context is created.
void CountLibraryAllocations();
