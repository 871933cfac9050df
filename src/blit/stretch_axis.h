#pragma once

#include <cstdint>

#include "blit/row_buffer.h"

namespace miravune {

// A range of coordinates; `end` is exclusive.
struct AxisRange {
    int begin = 0;
    int end = 0;
};

// Where the columns, or the rows, of a stretch sample the source. It lists only the run that may be drawn.
class CStretchAxis {
public:
    // Both ranges are at least 2 long. `visible` is what the clip and the destination surface leave, and
    // `sourceLength` is the width or height of the source surface.
    CStretchAxis(AxisRange dest, AxisRange source, AxisRange visible, int sourceLength);

    // The destination coordinate of entry 0.
    int First() const { return m_First; }
    int Count() const { return m_Count; }
    const int32_t* Samples() const { return m_Samples.Data(); }
    // The share of the following source pixel, out of 65536.
    const uint32_t* Fractions() const { return m_Fractions.Data(); }
    // How many entries, from the first, have such a following pixel.
    int FilteredCount() const { return m_FilteredCount; }

private:
    int m_First = 0;
    int m_Count = 0;
    int m_FilteredCount = 0;
    CRowBuffer<int32_t> m_Samples;
    CRowBuffer<uint32_t> m_Fractions;
};

}  // namespace miravune
