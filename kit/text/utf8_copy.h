// Copying UTF-8 text into a caller's fixed-size buffer.
#pragma once

// Copies as much of src[0, len) as fits in dst_size - 1 bytes and ends it
// with a terminator; a cut never falls inside a UTF-8 sequence. Returns the
// number of bytes copied (the terminator not counted).
int CopyUtf8Bounded(char* dst, int dst_size, const char* src, int len);

// Length of a text that should end within `size` bytes: up to its first NUL,
// and never more than size - 1 even when the NUL is missing.
int BoundedTextLength(const char* text, int size);
