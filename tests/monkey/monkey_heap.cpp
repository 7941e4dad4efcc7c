/*
 * Counts the blocks the GUI library holds by routing its allocator through malloc and free
 * wrappers. Reports heap bytes in use from the address sanitizer's allocator, or from glibc's
 * mallinfo2.
 */
#include "monkey_heap.h"

#include <cstdlib>

#include "imgui.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer allocator's count (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

int64_t gLibraryBlocks = 0;

void* CountedAlloc(size_t size, void*)
{
    gLibraryBlocks++;
    return std::malloc(size);
}

void CountedFree(void* ptr, void*)
{
    // Freeing null is not counted, since free itself ignores null.
    if (ptr != nullptr)
        gLibraryBlocks--;
    std::free(ptr);
}

}  // namespace

void CountLibraryAllocations()
{
    ImGui::SetAllocatorFunctions(CountedAlloc, CountedFree);
}

uint64_t HeapBytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

int64_t LibraryBlocksInUse()
{
    return gLibraryBlocks;
}
