/*
 * Keeps two relaxed atomic counters, one bumped by every replaced global operator new and one by
 * the library allocator that CountLibraryAllocations installs; CurrentAllocCounts reads both into
 * one AllocCounts value. Frees go straight to free and are not counted.
 */
#include "bench/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "imgui.h"

static std::atomic<uint64_t> gOperatorNewCount{0};
static std::atomic<uint64_t> gLibraryAllocCount{0};

AllocCounts CurrentAllocCounts()
{
    return {gOperatorNewCount.load(std::memory_order_relaxed), gLibraryAllocCount.load(std::memory_order_relaxed)};
}

static void* CountingLibraryAlloc(size_t size, void*)
{
    gLibraryAllocCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

static void LibraryFree(void* ptr, void*)
{
    std::free(ptr);
}

void CountLibraryAllocations()
{
    ImGui::SetAllocatorFunctions(CountingLibraryAlloc, LibraryFree);
}

void* operator new(std::size_t size)
{
    gOperatorNewCount.fetch_add(1, std::memory_order_relaxed);
    // Zero bytes become one, so each successful new returns a distinct pointer; failure throws
    // instead of returning null.
    if (void* ptr = std::malloc(size != 0 ? size : 1))
        return ptr;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    gOperatorNewCount.fetch_add(1, std::memory_order_relaxed);
    // The nothrow form counts the request even when malloc fails, and then returns null instead of
    // throwing.
    return std::malloc(size != 0 ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return ::operator new(size, tag);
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
