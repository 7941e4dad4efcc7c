// What a widget pays to find its font once it has been built.
#include <benchmark/benchmark.h>

#include "embedded_fonts.h"
#include "font_cache.h"
#include "support/program_state.h"

namespace {

// The cache as the interface fills it: icon sizes first, then the text font.
void BM_GetCachedFontTextHit(benchmark::State& state)
{
    ResetProgramState();
    for (float px : {10.0f, 28.0f, 12.0f, 8.0f, 5.0f, 6.0f})
        GetCachedFont(*gFontCache, gIconFontTtf, px);
    GetCachedFont(*gFontCache, gTextFontTtf, 14.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetCachedFont(*gFontCache, gTextFontTtf, 14.0f));
}

BENCHMARK(BM_GetCachedFontTextHit)->Unit(benchmark::kMicrosecond);

}  // namespace
