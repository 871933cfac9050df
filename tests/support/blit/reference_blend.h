#pragma once

#include <cstdint>

#include "platform/util/cpu_info.h"

// The blend rules in plain arithmetic on stored pixel values, sharing no code with the loops they check.

namespace miravune::test {

// Each colour channel scaled as the blend tables do.
uint32_t ReferenceScale(int bitCount, uint32_t pixel, int weight);

// What the plain rule writes over `old` for a mix of `a` and `b`.
uint32_t ReferenceMix(int bitCount, uint32_t old, uint32_t a, uint32_t b, int weight);
inline uint32_t ReferenceBlend(int bitCount, uint32_t dest, uint32_t source, int weight) {
    return ReferenceMix(bitCount, dest, dest, source, weight);
}

// a + floor((b - a) x weight / scale).
int ReferenceLerpChannel(int a, int b, int weight, int scale = 256);
// That for each channel, and for the fourth byte of a 32-bit pixel.
uint32_t ReferenceLerp(int bitCount, uint32_t a, uint32_t b, int weight, int scale = 256);

struct PixelAndAlpha {
    uint32_t pixel = 0;
    int alpha = 0;
};
PixelAndAlpha ReferenceCompose(int bitCount, PixelAndAlpha dest, uint32_t source, int weight);

// A 0x00RRGGBB colour as a stored pixel.
uint32_t ReferencePixel(int bitCount, uint32_t rgb);

// Arguments for `CCpuOverride` that between them reach both rules and both sets of kernels.
struct CpuPath {
    uint32_t flags;
    bool avx2;
};
constexpr CpuPath kCpuPaths[] = {{0, false}, {0, true}, {kCpuMmx, false}, {kCpuSse, true}};

}  // namespace miravune::test
