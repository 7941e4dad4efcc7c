// Which settings a search lists: every registration whose name holds the
// query, in registration order (a name registered twice is listed twice).
// Only ASCII letters fold to lower case; any other byte, UTF-8 included,
// matches only itself. Nothing is copied or allocated.
#pragma once

#include <string_view>

#include "element_registry.h"

unsigned char FoldAscii(unsigned char c);

// The query occurs in the name, case folded, as a contiguous run. An empty
// query is contained in every name (callers list nothing for it).
bool ContainsFolded(std::string_view name, std::string_view query);

// Calls visit(ElementRef) for each entry of the registry's order that
// matches a non-empty query, in order.
template <class Visit>
void ForEachSearchMatch(const ElementRegistry& registry, std::string_view query, Visit&& visit)
{
    if (query.empty())
        return;
    for (const ElementRef& entry : registry.Order)
        if (ContainsFolded(entry.Name, query))
            visit(entry);
}
