#include "blit/stretch_axis.h"

#include <algorithm>

namespace miravune {

StretchAxis::StretchAxis(AxisRange dest, AxisRange source, AxisRange visible, int sourceLength) {
    // In 16.16 fixed point. It is truncated, so the last source pixel is seldom reached.
    const int64_t step =
        ((int64_t{source.end} - source.begin - 1) << 16) / (int64_t{dest.end} - dest.begin - 1);
    const int sourceEnd = std::min(source.end, sourceLength);
    const int begin = std::max(dest.begin, visible.begin);
    const int end = std::min(dest.end, visible.end);
    if (begin >= end) return;

    samples.reserve(end - begin);
    fractions.reserve(end - begin);
    for (int at = begin; at < end; ++at) {
        const int64_t sum = (int64_t{at} - dest.begin) * step;
        const int64_t sample = source.begin + (sum >> 16);
        if (sample < 0) continue;
        if (sample >= sourceEnd) break;
        if (samples.empty()) first = at;
        samples.push_back(static_cast<int32_t>(sample));
        fractions.push_back(sum & 0xFFFF);
        if (sample + 1 < sourceEnd) ++filtered;
    }
}

}  // namespace miravune
