#pragma once

#include <algorithm>
#include <cstdint>

#include "blit/blend_tables.h"
#include "host/canvas/pixel_format.h"

// The plain blends of one pixel. A weight is the source's share, from 0 to 255. For runs of pixels,
// `row_blend.h` gives the same results faster.

namespace miravune {

constexpr int ClampWeight(int opacity) { return std::clamp(opacity, 0, kFullWeight); }

// What opacity lacks is subtracted from alpha, not multiplied in: faint parts of a picture vanish first.
constexpr uint8_t EffectiveAlpha(int alpha, int opacity) {
    return static_cast<uint8_t>(std::max(alpha + opacity - kFullWeight, 0));
}

// Each colour channel times weight / 255; at 15 and 16 bits the weight has only 32 steps.
template <class Format>
uint32_t ScalePixel(uint32_t pixel, int weight) {
    if constexpr (Format::kBitCount == 15) {
        return g_BlendTable555(weight >> 3, pixel);
    } else if constexpr (Format::kBitCount == 16) {
        return g_BlendTable565(weight >> 3, pixel);
    } else {
        const Channels c = Format::Unpack(pixel);
        const auto& scaled = g_AlphaMulTable[weight];
        return Format::Pack({scaled[c.red], scaled[c.green], scaled[c.blue]});
    }
}

// Leaves the fourth byte of a 32-bit pixel as it was.
template <class Format>
void StoreColor(uint8_t* at, uint32_t color) {
    if constexpr (Format::kBytes == 4) color |= Format::Load(at) & ~Format::kColorMask;
    Format::Store(at, color);
}

// Writes the mix of `a` and `b`. At weight 0 or 255, and where the two are equal, one of them is copied
// whole, so that a still picture does not darken.
template <class Format>
void CrossFadePixel(uint8_t* out, const uint8_t* a, const uint8_t* b, uint8_t weight) {
    const uint32_t from = Format::Load(a);
    const uint32_t to = Format::Load(b);
    if (weight == kFullWeight) return Format::Store(out, to);
    if (weight == 0 || from == to) return Format::Store(out, from);
    StoreColor<Format>(out, ScalePixel<Format>(from, kFullWeight - weight) + ScalePixel<Format>(to, weight));
}

template <class Format>
void BlendPixel(uint8_t* dest, const uint8_t* source, uint8_t weight) {
    CrossFadePixel<Format>(dest, dest, source, weight);
}

// The "over" operator on colours that are not premultiplied; it updates the destination's alpha too.
template <class Format>
void BlendPixelToAlphaPlane(uint8_t* dest, const uint8_t* source, uint8_t* destAlpha, uint8_t weight) {
    if (weight == 0) return;
    const uint32_t pixel = Format::Load(source);
    if (*destAlpha == 0) {
        Format::Store(dest, pixel);
        *destAlpha = weight;
    } else if (weight == kFullWeight) {
        StoreColor<Format>(dest, pixel & Format::kColorMask);
        *destAlpha = weight;
    } else {
        const int remaining = g_AlphaMulTable[*destAlpha][kFullWeight - weight];
        const int coverage = weight + remaining;
        StoreColor<Format>(dest, ScalePixel<Format>(Format::Load(dest), remaining * kFullWeight / coverage) +
                                     ScalePixel<Format>(pixel, weight * kFullWeight / coverage));
        *destAlpha = static_cast<uint8_t>(coverage);
    }
}

template <class Format>
void BlendPixelToAlphaPlaneEx(uint8_t* dest, const uint8_t* source, uint8_t* destAlpha, uint8_t sourceAlpha,
                              uint8_t opacity) {
    BlendPixelToAlphaPlane<Format>(dest, source, destAlpha, EffectiveAlpha(sourceAlpha, opacity));
}

inline constexpr auto& CrossFadePixel555 = CrossFadePixel<Format555>;
inline constexpr auto& CrossFadePixel565 = CrossFadePixel<Format565>;
inline constexpr auto& CrossFadePixel24 = CrossFadePixel<Format24>;
inline constexpr auto& CrossFadePixel32 = CrossFadePixel<Format32>;

inline constexpr auto& BlendPixel555 = BlendPixel<Format555>;
inline constexpr auto& BlendPixel565 = BlendPixel<Format565>;
inline constexpr auto& BlendPixel24 = BlendPixel<Format24>;
inline constexpr auto& BlendPixel32 = BlendPixel<Format32>;

inline constexpr auto& BlendPixelToAlphaPlane555 = BlendPixelToAlphaPlane<Format555>;
inline constexpr auto& BlendPixelToAlphaPlane565 = BlendPixelToAlphaPlane<Format565>;
inline constexpr auto& BlendPixelToAlphaPlane24 = BlendPixelToAlphaPlane<Format24>;
inline constexpr auto& BlendPixelToAlphaPlane32 = BlendPixelToAlphaPlane<Format32>;

inline constexpr auto& BlendPixelToAlphaPlane555Ex = BlendPixelToAlphaPlaneEx<Format555>;
inline constexpr auto& BlendPixelToAlphaPlane565Ex = BlendPixelToAlphaPlaneEx<Format565>;
inline constexpr auto& BlendPixelToAlphaPlane24Ex = BlendPixelToAlphaPlaneEx<Format24>;
inline constexpr auto& BlendPixelToAlphaPlane32Ex = BlendPixelToAlphaPlaneEx<Format32>;

}  // namespace miravune
