/*
 * Owns the search-state global and copies the field's buffer into the query.
 */
#include "search_state.h"

#include <cstring>

#include "heap_global.h"

SearchState* gSearchState = nullptr;

void InitSearchState()
{
    InitHeapGlobal<gSearchState>();
}

void TakeSearchQuery(SearchState& state)
{
    state.Query.assign(state.Input, strnlen(state.Input, sizeof(state.Input)));
}
