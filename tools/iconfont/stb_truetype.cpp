// The one compiled copy of the library's stb_truetype for our tools and tests
// (Dear ImGui keeps its own copy private to imgui_draw.cpp).
#define STB_TRUETYPE_IMPLEMENTATION
#include "imstb_truetype.h"
