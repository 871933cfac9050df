/*
 * Lists, for one axis of a stretch, the source position of each destination coordinate that can be
 * drawn, as a whole index and a 16-bit fraction.
 */
#include "blit/stretch_axis.h"

#include <algorithm>

namespace miravune {

CStretchAxis::CStretchAxis(AxisRange dest, AxisRange source, AxisRange visible, int sourceLength)
    : m_Samples(visible.end - visible.begin), m_Fractions(visible.end - visible.begin) {
    // In 16.16 fixed point. It is truncated, so the last source pixel is seldom reached.
    const int64_t step =
        ((int64_t{source.end} - source.begin - 1) << 16) / (int64_t{dest.end} - dest.begin - 1);
    const int sourceEnd = std::min(source.end, sourceLength);
    const int end = std::min(dest.end, visible.end);
    for (int at = std::max(dest.begin, visible.begin); at < end; ++at) {
        const int64_t sum = (int64_t{at} - dest.begin) * step;
        const int64_t sample = source.begin + (sum >> 16);
        // Samples never decrease, so those before the surface are skipped and the first one past
        // the end stops the loop.
        if (sample < 0) continue;
        if (sample >= sourceEnd) break;
        if (m_Count == 0) m_First = at;
        m_Samples.Data()[m_Count] = static_cast<int32_t>(sample);
        m_Fractions.Data()[m_Count] = sum & 0xFFFF;
        ++m_Count;
        // Stretching 3 pixels to 5 gives a step of 32768 and samples 0, 0, 1, 1, 2; the last has
        // no successor, so 4 are counted.
        if (sample + 1 < sourceEnd) ++m_FilteredCount;
    }
}

}  // namespace miravune
