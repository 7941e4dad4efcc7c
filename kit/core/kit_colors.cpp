#include "kit_colors.h"

#include "heap_global.h"

KitColorTable* gKitColorTable = nullptr;

static ImVec4 Rgb(int r, int g, int b)
{
    return ImVec4(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f);
}

void InitKitColorTable()
{
    InitHeapGlobal<gKitColorTable>();
    *gKitColorTable = KitColorTable{{
        Rgb(0, 122, 255),    // accent
        Rgb(12, 14, 18),     // window background
        Rgb(16, 18, 24),     // popup and card background
        Rgb(28, 32, 42),     // border
        Rgb(20, 24, 32),     // active tab highlight
        Rgb(18, 22, 30),     // control frame fill
        Rgb(30, 40, 60),     // alternative frame fill
        Rgb(255, 255, 255),  // text
        Rgb(100, 110, 130),  // dimmed text
        Rgb(32, 38, 50),     // control frame outline
        Rgb(40, 48, 64),     // outline
        Rgb(50, 205, 50),    // green
        Rgb(255, 193, 7),    // amber
        Rgb(244, 67, 54),    // red
        Rgb(33, 150, 243),   // blue
        Rgb(156, 39, 176),   // purple
    }};
}
