// Program-wide objects reached through a global pointer: made on the heap by
// their static initialiser and deleted by an exit handler after the entry
// point returns.
#pragma once

#include <cstdlib>
#include <type_traits>

template <auto& Global>
void DeleteHeapGlobal()
{
    delete Global;
    Global = nullptr;
}

template <auto& Global>
void InitHeapGlobal()
{
    using Object = std::remove_pointer_t<std::remove_reference_t<decltype(Global)>>;
    Global = new Object();
    std::atexit(DeleteHeapGlobal<Global>);
}
