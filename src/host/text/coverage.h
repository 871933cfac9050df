#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/geometry.h"

namespace miravune::host {

// How much of each pixel a shape covers, 0 to 255: the grey picture that drawing it white on black
// would give. A value; rows are top-down, and everything drawn is clipped.
class Coverage {
public:
    Coverage() = default;
    explicit Coverage(SIZE size, uint8_t value = 0);

    SIZE Size() const { return m_Size; }
    uint8_t* Row(int32_t y) { return m_Values.data() + static_cast<ptrdiff_t>(y) * m_Size.cx; }
    const uint8_t* Row(int32_t y) const { return m_Values.data() + static_cast<ptrdiff_t>(y) * m_Size.cx; }

    void Fill(const RECT& rect);

    // Puts the shape's top-left corner at `at`. Where both cover a pixel, the larger value stays.
    void Add(const Coverage& shape, POINT at);

    // The same, with the shape turned anticlockwise about that corner.
    void AddTurned(const Coverage& shape, POINT at, int32_t tenthsOfDegree);

private:
    SIZE m_Size;
    std::vector<uint8_t> m_Values;
};

// The pixels that AddTurned can touch with a shape of that size.
RECT TurnedBounds(SIZE size, POINT at, int32_t tenthsOfDegree);

}  // namespace miravune::host
