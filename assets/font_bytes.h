// A whole font file held in memory.
#pragma once

#include <vector>

using FontBytes = std::vector<unsigned char>;
