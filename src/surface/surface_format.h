#pragma once

#include <cstdint>

namespace miravune {

// Which class holds a surface's pixels.
enum class SurfaceKind : int32_t {
    Memory = 0,
    DibSection = 16,
    DirectDrawSystem = 32,
    DirectDrawVideo = 48,
    Text = 64,
};

// How a surface shows through when it is the source of a blit. `None` is never drawn.
enum class TransparencyKind : int32_t { Opaque = 0, ColorKey = 1, AlphaPlane = 2, None = 3 };

// Kind + 4 x depth index + transparency: what the blitters need to know of a surface.
using SurfaceFormatCode = int32_t;

constexpr SurfaceFormatCode kNoSurfaceFormat = -1;

// 0 to 3 for 15, 16, 24 and 32 bits per pixel; -1 for any other depth.
constexpr int DepthIndex(int bitCount) {
    switch (bitCount) {
        case 15: return 0;
        case 16: return 1;
        case 24: return 2;
        case 32: return 3;
        default: return -1;
    }
}

// `usesAlpha` means that alpha is enabled and the plane exists; it wins over the colour key.
constexpr SurfaceFormatCode MakeSurfaceFormat(SurfaceKind kind, int bitCount, bool usesAlpha, bool usesKey) {
    if (DepthIndex(bitCount) < 0) return kNoSurfaceFormat;
    const TransparencyKind transparency = usesAlpha ? TransparencyKind::AlphaPlane
                                          : usesKey ? TransparencyKind::ColorKey
                                                    : TransparencyKind::Opaque;
    return static_cast<int32_t>(kind) + 4 * DepthIndex(bitCount) + static_cast<int32_t>(transparency);
}

constexpr TransparencyKind TransparencyOf(SurfaceFormatCode code) {
    return static_cast<TransparencyKind>(code & 3);
}

constexpr SurfaceKind SurfaceKindOf(SurfaceFormatCode code) { return static_cast<SurfaceKind>(code & ~15); }

}  // namespace miravune
