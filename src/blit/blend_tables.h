#pragma once

#include <array>
#include <cstdint>

#include "host/canvas/pixel_format.h"

// The products behind every plain blend. They are filled when the program is compiled, so nothing has to
// run before the first blit. Every quotient is truncated, which is why blends darken a little.

namespace miravune {

// Weights, alpha bytes and, within the loops, opacities run from 0 to this.
constexpr int kFullWeight = 255;
// A 16-bit pixel is scaled in steps of 1/31.
constexpr int kTopBlendLevel = 31;

// [i][j] is i x j / 255.
using AlphaMulTable = std::array<std::array<uint8_t, 256>, 256>;
extern const AlphaMulTable g_AlphaMulTable;

// Scales each channel of a 16-bit pixel by level / 31; bit 15 of a 5:5:5 pixel is dropped. It holds one
// entry for each channel value rather than for each pixel, and so stays in the processor's cache.
template <class Format>
class CBlendTable {
public:
    constexpr CBlendTable() {
        for (int level = 0; level <= kTopBlendLevel; ++level) {
            for (int value = 0; value <= Format::kGreenMax; ++value) {
                m_Scaled[level][value] = static_cast<uint8_t>(value * level / kTopBlendLevel);
            }
        }
    }

    constexpr uint32_t operator()(int level, uint32_t pixel) const {
        const Channels c = Format::Unpack(pixel);
        const uint8_t* scaled = m_Scaled[level];
        return Format::Pack({scaled[c.red], scaled[c.green], scaled[c.blue]});
    }

private:
    uint8_t m_Scaled[kTopBlendLevel + 1][Format::kGreenMax + 1] = {};
};

extern const CBlendTable<Format555> g_BlendTable555;
extern const CBlendTable<Format565> g_BlendTable565;

}  // namespace miravune
