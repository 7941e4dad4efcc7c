// The whole icon font file, generated from the icons drawn in code.
#pragma once

#include <cstdint>

#include "byte_writer.h"

namespace iconfont {

// The same time stamp always gives the same bytes; it is written to
// head.created and head.modified. unixSeconds: seconds since 1970-01-01 UTC.
Bytes BuildIconFont(int64_t unixSeconds);

}  // namespace iconfont
