#include "blit/blt.h"

#include "blit/locked_surface.h"
#include "blit/pixel_blend.h"
#include "blit/row_blend.h"
#include "blit/row_painter.h"
#include "host/canvas/canvas.h"
#include "platform/util/cpu_info.h"

namespace miravune {
namespace {

// Without SSE, an opaque copy between surfaces that the same system keeps is left to that system.
bool CopiesThroughCanvas(const ISurface& dest, const ISurface& source) {
    const SurfaceFormatCode to = dest.GetFormat();
    const SurfaceFormatCode from = source.GetFormat();
    return TransparencyOf(from) == TransparencyKind::Opaque &&
           TransparencyOf(to) != TransparencyKind::AlphaPlane &&
           (static_cast<int>(SurfaceKindOf(to)) & static_cast<int>(SurfaceKindOf(from))) != 0 &&
           (GetCpuFlags() & kCpuSse) == 0;
}

bool CopyThroughCanvas(ISurface& dest, ISurface& source, POINT at, const RECT& sourceRect) {
    const HDC to = dest.GetDC();
    const HDC from = source.GetDC();
    if (to && from) to->Copy(at, *from, sourceRect);
    if (from) source.ReleaseDC();
    if (to) dest.ReleaseDC();
    return to && from;
}

void BltFastOpaque(const SurfacePixels& dest, const SurfacePixels& source, POINT at, const RECT& sourceRect,
                   int opacity) {
    // At 24 and 32 bits it is the destination that keeps (255 - opacity) / 256.
    const int weight = dest.bytesPerPixel == 2 ? opacity : opacity + 1;
    for (int y = 0; y < sourceRect.Height(); ++y) {
        uint8_t* row = dest.At(at.x, at.y + y);
        FastMixRow(dest.bitCount, row, row, source.At(sourceRect.left, sourceRect.top + y), weight, opacity,
                   sourceRect.Width());
    }
}

void BltRows(const SurfacePixels& dest, const SurfacePixels& source, POINT at, const RECT& sourceRect,
             int opacity) {
    CRowPainter painter(dest, source, opacity);
    if (dest.alpha) {
        painter.SetSink(!source.alpha && opacity == kFullWeight ? Sink::Cover : Sink::Compose);
    } else if (source.alpha) {
        if (UsesFastRule()) painter.SetSink(Sink::FastBlend);
    } else if (source.kind == TransparencyKind::ColorKey) {
        // Only these two cases overlook a pixel's unused bits when they compare it with the key.
        if (source.bitCount == 32) painter.SetKeyMask(Format32::kColorMask);
        if (source.bitCount == 15 && opacity == kFullWeight) painter.SetKeyMask(Format555::kColorMask);
    } else if (opacity != kFullWeight && UsesFastRule()) {
        return BltFastOpaque(dest, source, at, sourceRect, opacity);
    }

    for (int y = 0; y < sourceRect.Height(); ++y) {
        const POINT from{sourceRect.left, sourceRect.top + y};
        painter.Paint({at.x, at.y + y}, source.At(from.x, from.y), source.AlphaAt(from.x, from.y),
                      sourceRect.Width());
    }
}

}  // namespace

void BltAlpha(ISurface* dest, ISurface* source, POINT at, RECT sourceRect, const RECT& clip, int opacity) {
    if (!dest || !source || dest->GetBitCount() != source->GetBitCount()) return;
    ClipBlt(dest, source, at, sourceRect, clip);
    opacity = ClampWeight(opacity);
    if (sourceRect.IsEmpty() || opacity == 0) return;

    if (opacity == kFullWeight && CopiesThroughCanvas(*dest, *source) &&
        CopyThroughCanvas(*dest, *source, at, sourceRect)) {
        return;
    }
    const CLockedPair locked(dest, source);
    if (locked) BltRows(locked.Dest(), locked.Source(), at, sourceRect, opacity);
}

void ISurface::_Blt(ISurface* source, POINT at, const RECT& sourceRect, const RECT& clip, int opacity,
                    int parameter) {
    BltAlpha(this, source, at, sourceRect, clip, opacity);
    _OnBlt(source, at, sourceRect, clip, opacity, parameter, ClipBltRect(this, source, at, sourceRect, clip));
}

}  // namespace miravune
