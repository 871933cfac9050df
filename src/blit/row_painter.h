#pragma once

#include <cstdint>

#include "blit/locked_surface.h"
#include "blit/row_buffer.h"

namespace miravune {

// How weighted source pixels land on the destination.
enum class Sink {
    // The plain blend; an alpha plane of the destination stays as it is.
    Blend,
    // The fast rule of `FastBlendRowWeighted`.
    FastBlend,
    // Colour and coverage are composed into a destination that has an alpha plane.
    Compose,
    // For weights of 0 and 255 only: whole pixels are copied, and their alpha becomes 255.
    Cover,
};

// Draws runs of source pixels, however a walk has collected them, onto a destination of the same depth.
// The source's kind and the opacity give each pixel a weight, and the sink applies it. It lives for one
// drawing operation, within the locks of both surfaces. Runs must lie inside the destination.
class CRowPainter {
public:
    // As stretches and rotations draw: only a source with alpha composes into a destination with alpha.
    // The opacity is clamped.
    CRowPainter(const SurfacePixels& dest, const SurfacePixels& source, int opacity);

    void SetSink(Sink sink) { m_Sink = sink; }
    // The bits of a pixel that must equal the key; at first, all of them.
    void SetKeyMask(uint32_t mask) { m_KeyMask = mask; }

    // `alpha` is read only when the source has an alpha plane.
    void Paint(POINT at, const uint8_t* pixels, const uint8_t* alpha, int count) {
        PaintWeighted(at, pixels, Weigh(pixels, alpha, count), count);
    }

    // The two halves of `Paint`, for a walk that draws a run more than once or has weights of its own.
    // The weights last until the next call, and no longer than `alpha`. Null is the opacity throughout.
    const uint8_t* Weigh(const uint8_t* pixels, const uint8_t* alpha, int count);
    void PaintWeighted(POINT at, const uint8_t* pixels, const uint8_t* weights, int count);

private:
    SurfacePixels m_Dest;
    TransparencyKind m_SourceKind;
    uint32_t m_Key;
    uint32_t m_KeyMask = UINT32_MAX;
    uint8_t m_Opacity;
    Sink m_Sink;
    CRowBuffer<> m_Weights;
};

}  // namespace miravune
