// The sliders' arithmetic and value texts on arbitrary limits, values, mouse
// positions, frame factors and formats: nothing may overflow, convert out of
// range, leave a NaN where a position belongs, or put a handle outside its
// limits. Input: 7 int32, 11 floats, then the format's bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "slider_values.h"
#include "value_format.h"

namespace {

struct Input {
    int32_t IMin, IMax, IValue, ILo, IHi, IGap, IShown;
    float FMin, FMax, FValue, FLo, FHi, FGap, FShown;
    float Mouse, Left, Usable, K;
};

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

template <class V>
bool Within(V v, V lo, V hi)
{
    return v >= lo && v <= hi;
}

template <class V>
void CheckTwin(const Input& in, V min, V max, V value, V lo, V hi, V gap, V shown)
{
    const float radius = 4.5f;
    Check(std::isfinite(SliderKnobOffset(value, min, max, in.Usable, radius)));

    // The shown number never passes the value it counts toward.
    const V counted = SliderCountToward(shown, value, in.K);
    if (std::isfinite(static_cast<double>(shown)) && std::isfinite(static_cast<double>(value)))
        Check(Within<double>(counted, std::fmin(shown, value), std::fmax(shown, value)));

    if (!SliderRangeUsable(min, max))
        return;
    double t = 0;
    if (!SliderMouseFraction(in.Mouse, in.Left, radius, in.Usable, &t))
        t = 0.5;
    Check(t >= 0 && t <= 1);
    const V v = SliderValueAt(t, min, max);
    Check(Within(v, min, max));

    // Each handle keeps the gap from a valid other handle, unless the sums
    // round away from it at the very end of the range, where the range wins.
    const double g = RangeGap(min, max, gap);
    const V new_lo = RangeDragLo(v, hi, min, max, gap);
    Check(Within(new_lo, min, max));
    if (Within<double>(hi, static_cast<double>(min) + g, max))
        Check(static_cast<double>(new_lo) <= static_cast<double>(hi) - g || new_lo == min);
    const V new_hi = RangeDragHi(v, lo, min, max, gap);
    Check(Within(new_hi, min, max));
    if (Within<double>(lo, min, static_cast<double>(max) - g))
        Check(static_cast<double>(new_hi) >= static_cast<double>(lo) + g || new_hi == max);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in{};
    const size_t head = size < sizeof(in) ? size : sizeof(in);
    std::memcpy(&in, data, head);
    const std::string format(reinterpret_cast<const char*>(data) + head, size - head);

    CheckTwin<int32_t>(in, in.IMin, in.IMax, in.IValue, in.ILo, in.IHi, in.IGap, in.IShown);
    CheckTwin<float>(in, in.FMin, in.FMax, in.FValue, in.FLo, in.FHi, in.FGap, in.FShown);

    char buf[64];
    const int int_length = FormatValue(buf, sizeof(buf), format.c_str(), in.IValue);
    Check(int_length >= 0 && static_cast<size_t>(int_length) == std::strlen(buf));
    const int float_length = FormatValue(buf, sizeof(buf), format.c_str(), static_cast<double>(in.FValue));
    Check(float_length >= 0 && static_cast<size_t>(float_length) == std::strlen(buf));
    return 0;
}
