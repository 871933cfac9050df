/*
 * Runs a mask over a blit or a transition, one row at a time from the top. For a blit, the mask's
 * weights are joined with the source's own coverage before painting; for a transition, they alone
 * decide the mix of A and B.
 */
#include "effects/modes/reveal.h"

#include "blit/pixel_blend.h"
#include "blit/row_blend.h"
#include "blit/row_buffer.h"
#include "blit/row_painter.h"

namespace miravune {

void BlendThroughMask(const EffectCall& call, IRevealMask& mask) {
    const RECT area = call.Area();
    if (area.IsEmpty()) return;
    const CLockedPair surfaces(call.dst, call.src);
    if (!surfaces) return;

    const SurfacePixels& source = surfaces.Source();
    CRowPainter painter(surfaces.Dest(), source, kFullWeight);
    painter.SetSink(Sink::Blend);
    const int width = area.Width();
    CRowBuffer maskRow(width);
    // Kept apart from the mask's row, because a mask may leave its previous weights in place for
    // the next row. Combining them in place would apply the coverage twice.
    CRowBuffer combinedRow(width);
    for (POINT at = area.TopLeft(); at.y < area.bottom; ++at.y) {
        uint8_t* weights = maskRow.Data();
        mask.WeighRow(at - call.dstPt, weights, width);

        const POINT from = call.SourceOf(at);
        const uint8_t* pixels = source.At(from.x, from.y);
        // Without coverage from the painter, the mask's weights are used as they are.
        if (const uint8_t* coverage = painter.Weigh(pixels, source.AlphaAt(from.x, from.y), width)) {
            uint8_t* combined = combinedRow.Data();
            for (int i = 0; i < width; ++i) combined[i] = EffectiveAlpha(coverage[i], weights[i]);
            weights = combined;
        }
        painter.PaintWeighted(at, pixels, weights, width);
    }
}

void MixThroughMask(const TransitionCall& call, IRevealMask& mask) {
    const CTransitionRows rows(call);
    if (!rows) return;

    const int width = rows.Area().Width();
    CRowBuffer weights(width);
    for (POINT at = rows.Area().TopLeft(); at.y < rows.Area().bottom; ++at.y) {
        mask.WeighRow(at - call.dstPt, weights.Data(), width);
        MixRowWeighted(rows.BitCount(), rows.Dst(at.y), rows.A(at.y), rows.B(at.y), weights.Data(), width);
    }
}

}  // namespace miravune
