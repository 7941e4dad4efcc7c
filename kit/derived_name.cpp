/*
 * Joins prefix and label into the fixed buffer; snprintf cuts anything too long and still ends the
 * text with a NUL.
 */
#include "derived_name.h"

#include <cstdio>

DerivedName MakeDerivedName(const char* prefix, std::string_view label)
{
    DerivedName name;
    std::snprintf(name.Text, sizeof(name.Text), "%s%s", prefix, label.data());
    return name;
}
