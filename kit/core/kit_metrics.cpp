#include "kit_metrics.h"

#include <cmath>
#include <cstdlib>

#include "heap_global.h"
#include "kit_state.h"
#include "round_half_away.h"

KitMetrics* gKitMetrics = nullptr;

KitMetrics* CreateKitMetrics()
{
    auto* metrics = new KitMetrics{};
    static constexpr float kBase[kKitMetricCount] = {
        15, 25, 10, 4, 30, 10, 10, 10, 10, 6,       // 0-9: header bar, sections column
        15, 15, 15, 20, 4, 25, 25, 17, 12, 12,      // 10-19: sub-page column, tree, content padding
        12, 12, 15, 15, 15, 15, 4, 15, 25, 4.5f,    // 20-29: content spacing, cards, switch
        3, 15, 25, 9, 1, 48, 30, 10, 4, 10,         // 30-39: switch, slider, dropdown
        8, 8, 8, 30, 10, 30, 4, 30, 4, 170,         // 40-49: dropdown, button, key box, key popup
        10, 10, 10, 10, 10, 220, 35, 6, 4, 10,      // 50-59: key popup, colour popup
        10, 10, 10, 10, 140, 8, 4, 1, 30, 10,       // 60-69: colour popup
        52, 30, 2, 12, 7, 4,                        // 70-75: text field
    };
    for (int i = 0; i < kKitMetricCount; i++)
        metrics->Values[i] = kBase[i];
    gKitMetrics = metrics;
    return metrics;
}

void InitKitMetrics()
{
    CreateKitMetrics();
    std::atexit(DeleteHeapGlobal<gKitMetrics>);
}

float KitMetric(KitMetricId entry)
{
    return KitScaled((*gKitMetrics)[entry]);
}

float KitScaled(float base)
{
    return RoundHalfAway(base * gKitState->Scale);
}

float KitMetricBase(KitMetricId entry)
{
    return (*gKitMetrics)[entry];
}
