/*
 * Case-insensitive substring test that folds only the ASCII letters A to Z. All other bytes,
 * including non-ASCII ones, must match exactly.
 */
#include "search_match.h"

unsigned char FoldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

static bool MatchesAt(std::string_view name, size_t at, std::string_view query)
{
    for (size_t j = 0; j < query.size(); j++)
        if (FoldAscii(static_cast<unsigned char>(name[at + j])) != FoldAscii(static_cast<unsigned char>(query[j])))
            return false;
    return true;
}

bool ContainsFolded(std::string_view name, std::string_view query)
{
    if (query.size() > name.size())
        return false;
    // Tries each start where the query still fits. For example, name "ABc" with query "bc" fails
    // at 0 and matches at 1. An empty query matches any name.
    for (size_t at = 0; at + query.size() <= name.size(); at++)
        if (MatchesAt(name, at, query))
            return true;
    return false;
}
