#pragma once

#include <cstdint>
#include <vector>

namespace miravune {

// A range of coordinates; `end` is exclusive.
struct AxisRange {
    int begin = 0;
    int end = 0;
};

// Where the columns, or the rows, of a stretch sample the source. It lists only the run that may be drawn.
struct StretchAxis {
    // Both ranges are at least 2 long. `visible` is what the clip and the destination surface leave, and
    // `sourceLength` is the width or height of the source surface.
    StretchAxis(AxisRange dest, AxisRange source, AxisRange visible, int sourceLength);

    int Count() const { return static_cast<int>(samples.size()); }

    // The destination coordinate of entry 0.
    int first = 0;
    std::vector<int32_t> samples;
    // The share of the following source pixel, out of 65536.
    std::vector<uint32_t> fractions;
    // How many entries, from the first, have such a following pixel.
    int filtered = 0;
};

}  // namespace miravune
