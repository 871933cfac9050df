#pragma once

#include "host/geometry.h"

namespace miravune {

class CRandomMT;

// The unsteadiness of an old film: it drifts a pixel sideways, and now and then jumps for four frames.
class CFilmJitter {
public:
    // The offset of the next frame.
    POINT Next(CRandomMT& random);

private:
    POINT m_Offset;
    uint32_t m_FramesToDrift = 0;
    uint32_t m_FramesToJumpEnd = 0;
};

}  // namespace miravune
