/*
 * Counts allocations in one relaxed atomic: the replaced global operator new and the allocator
 * installed in the library during static initialisation both add one before calling malloc. Frees
 * are not counted.
 */
#include "alloc_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "imgui.h"

namespace {

std::atomic<std::uint64_t> gAllocations{0};

void* CountedAlloc(size_t size, void*)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void CountedFree(void* ptr, void*)
{
    std::free(ptr);
}

// The library takes its allocator before any context exists.
const bool kLibraryCounted = [] {
    ImGui::SetAllocatorFunctions(CountedAlloc, CountedFree);
    return true;
}();

}  // namespace

std::uint64_t HeapAllocations()
{
    return gAllocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request asks malloc for one byte, so each successful new returns a distinct
    // pointer.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    // Goes through scalar new, so an array allocation counts once.
    return operator new(size);
}

void operator delete(void* ptr) noexcept
{
    std::free(ptr);
}

void operator delete[](void* ptr) noexcept
{
    std::free(ptr);
}

void operator delete(void* ptr, std::size_t) noexcept
{
    std::free(ptr);
}

void operator delete[](void* ptr, std::size_t) noexcept
{
    std::free(ptr);
}
