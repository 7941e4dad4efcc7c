/*
 * Joins two C strings in the stack buffer when they fit with their terminator, and in a heap
 * string otherwise.
 */
#include "derived_name.h"

#include <cstring>

DerivedName::DerivedName(const char* head, const char* tail)
{
    const size_t head_len = std::strlen(head);
    const size_t tail_len = std::strlen(tail);
    // The strict less-than leaves a byte for the NUL: 200 + 55 = 255 fits in 256, but 200 + 56
    // does not.
    if (head_len + tail_len < sizeof(Inline)) {
        std::memcpy(Inline, head, head_len);
        std::memcpy(Inline + head_len, tail, tail_len + 1);
        Text = Inline;
    } else {
        Long.reserve(head_len + tail_len);
        Long.append(head, head_len).append(tail, tail_len);
        Text = Long.c_str();
    }
}
