#include "search_state.h"

#include "heap_global.h"

SearchState* gSearchState = nullptr;

void InitSearchState()
{
    InitHeapGlobal<gSearchState>();
}
