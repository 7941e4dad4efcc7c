#include "utf8_copy.h"

#include <cstring>

static bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CopyUtf8Bounded(char* dst, int dst_size, const char* src, int len)
{
    if (dst_size <= 0)
        return 0;
    int n = len < dst_size - 1 ? len : dst_size - 1;
    // Cut short: step back to the first byte of the sequence that would be split.
    if (n < len)
        while (n > 0 && IsContinuationByte(src[n]))
            n--;
    std::memmove(dst, src, static_cast<size_t>(n));
    dst[n] = '\0';
    return n;
}

int BoundedTextLength(const char* text, int size)
{
    if (size <= 0)
        return 0;
    const void* nul = std::memchr(text, 0, static_cast<size_t>(size));
    return nul != nullptr ? static_cast<int>(static_cast<const char*>(nul) - text) : size - 1;
}
