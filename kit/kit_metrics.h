// The kit's base layout sizes in pixels at scale 1; a use is round(entry x scale).
#pragma once

constexpr int kKitMetricCount = 76;

struct KitMetrics {
    float Values[kKitMetricCount];
    float operator[](int i) const { return Values[i]; }
};

extern KitMetrics* gKitMetrics;

KitMetrics* CreateKitMetrics();
void InitKitMetrics();

// round(entry x UiState.Scale), half away from zero.
float KitMetric(int entry);
