// Heap figures of a monkey run: bytes in use (the sanitizer allocator's
// count where it runs, malloc's otherwise) and blocks the GUI library holds.
#pragma once

#include <cstdint>

// Call before any library context exists.
void CountLibraryAllocations();

uint64_t HeapBytesInUse();
int64_t LibraryBlocksInUse();
