/*
 * Blends runs of source pixels in two steps: `Weigh` turns transparency kind, key and opacity into
 * weights, and `PaintWeighted` passes them to the row blend that the sink selects. Both write to
 * the same `m_Weights`, so a later call may overwrite weights that an earlier one returned.
 */
#include "blit/row_painter.h"

#include <algorithm>

#include "blit/kernels/row_kernels.h"
#include "blit/pixel_blend.h"
#include "blit/row_blend.h"

namespace miravune {

// `m_Weights` has room for one destination row, which bounds the length of a run.
CRowPainter::CRowPainter(const SurfacePixels& dest, const SurfacePixels& source, int opacity)
    : m_Dest(dest),
      m_SourceKind(source.kind),
      m_Key(source.key),
      m_Opacity(static_cast<uint8_t>(ClampWeight(opacity))),
      m_Sink(source.alpha && dest.alpha ? Sink::Compose : Sink::Blend),
      m_Weights(dest.size.cx) {}

const uint8_t* CRowPainter::Weigh(const uint8_t* pixels, const uint8_t* alpha, int count) {
    if (m_SourceKind == TransparencyKind::Opaque) return nullptr;
    // At full opacity the alpha values already are the weights, so the caller's buffer is returned
    // uncopied.
    if (m_SourceKind == TransparencyKind::AlphaPlane && m_Opacity == kFullWeight) return alpha;

    uint8_t* weights = m_Weights.Data();
    if (m_SourceKind == TransparencyKind::AlphaPlane) {
        GetRowKernels().fadeAlpha(weights, alpha, m_Opacity, count);
        return weights;
    }
    WithPixelFormat(
        m_Dest.bitCount, [=, key = m_Key, mask = m_KeyMask, opacity = m_Opacity]<class Format>(Format) {
            for (int i = 0; i < count; ++i) {
                // Only the pixel is masked, so a key with bits outside the mask would match
                // nothing.
                weights[i] = (Format::Load(pixels + i * Format::kBytes) & mask) == key ? 0 : opacity;
            }
        });
    return weights;
}

void CRowPainter::PaintWeighted(POINT at, const uint8_t* pixels, const uint8_t* weights, int count) {
    const int bitCount = m_Dest.bitCount;
    uint8_t* dest = m_Dest.At(at.x, at.y);
    uint8_t* destAlpha = m_Dest.AlphaAt(at.x, at.y);
    if (!weights) {
        // The plain blend accepts one weight for the whole run; the other sinks need one for each
        // pixel.
        if (m_Sink == Sink::Blend) return BlendRow(bitCount, dest, pixels, m_Opacity, count);
        std::fill_n(m_Weights.Data(), count, m_Opacity);
        weights = m_Weights.Data();
    }
    switch (m_Sink) {
        case Sink::Blend: return BlendRowWeighted(bitCount, dest, pixels, weights, count);
        case Sink::FastBlend: return FastBlendRowWeighted(bitCount, dest, pixels, weights, count);
        case Sink::Compose: return ComposeRow(bitCount, dest, destAlpha, pixels, weights, count);
        case Sink::Cover:
            BlendRowWeighted(bitCount, dest, pixels, weights, count);
            // With weights of 0 or 255, the OR either keeps the old alpha or makes it 255.
            for (int i = 0; i < count; ++i) destAlpha[i] |= weights[i];
    }
}

}  // namespace miravune
