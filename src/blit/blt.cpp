/*
 * Draws one surface onto another at the same size. BltAlpha clips the request, clamps the opacity
 * and tries a canvas copy where that is allowed; otherwise it locks both surfaces and hands a Blit
 * to Dispatch. Dispatch chooses a routine by the source's transparency and by whether the
 * destination has an alpha plane. The routines either run a row function over raw pixels or let a
 * CRowPainter do the work with a chosen sink.
 */
#include "blit/blt.h"

#include <cstring>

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
    // The two kinds are compared as bit flags, so one shared bit is enough.
    return TransparencyOf(from) == TransparencyKind::Opaque &&
           TransparencyOf(to) != TransparencyKind::AlphaPlane &&
           (static_cast<int>(SurfaceKindOf(to)) & static_cast<int>(SurfaceKindOf(from))) != 0 &&
           (GetCpuFlags() & kCpuSse) == 0;
}

// Returns false when either context is missing, so that the caller can fall back to locked pixels.
// Whichever context was obtained is still released.
bool CopyThroughCanvas(ISurface& dest, ISurface& source, POINT at, const RECT& sourceRect) {
    const HDC to = dest.GetDC();
    const HDC from = source.GetDC();
    if (to && from) to->Copy(at, *from, sourceRect);
    if (from) source.ReleaseDC();
    if (to) dest.ReleaseDC();
    return to && from;
}

// A blit that is clipped, between locked surfaces, with an opacity from 1 to 255.
struct Blit {
    const SurfacePixels& dest;
    const SurfacePixels& source;
    POINT at;
    RECT sourceRect;
    int opacity;

    // One painter serves the whole blit, with its sink and key mask set before the first row. The
    // default mask compares every bit of a pixel with the key.
    void Paint(Sink sink, uint32_t keyMask = UINT32_MAX) const {
        CRowPainter painter(dest, source, opacity);
        painter.SetSink(sink);
        painter.SetKeyMask(keyMask);
        for (int y = 0; y < sourceRect.Height(); ++y) {
            const POINT from{sourceRect.left, sourceRect.top + y};
            painter.Paint({at.x, at.y + y}, source.At(from.x, from.y), source.AlphaAt(from.x, from.y),
                          sourceRect.Width());
        }
    }

    template <class Draw>
    void EachRow(Draw draw) const {
        for (int y = 0; y < sourceRect.Height(); ++y) {
            draw(dest.At(at.x, at.y + y), source.At(sourceRect.left, sourceRect.top + y), sourceRect.Width());
        }
    }
};

void BltAlphaCopy(const Blit& blit) {
    blit.EachRow([bytes = size_t(blit.dest.bytesPerPixel)](uint8_t* to, const uint8_t* from, int count) {
        // Copying raw bytes works only because BltAlpha has turned away surfaces of different
        // depths.
        std::memcpy(to, from, count * bytes);
    });
}

void BltAlphaOpaque(const Blit& blit) {
    if (blit.opacity == kFullWeight) return BltAlphaCopy(blit);
    if (!UsesFastRule()) return blit.Paint(Sink::Blend);

    // At 24 and 32 bits it is the destination that keeps (255 - opacity) / 256.
    const int weight = blit.dest.bytesPerPixel == 2 ? blit.opacity : blit.opacity + 1;
    // The destination row is both the output and the first input. For an opacity of 127 the weight
    // is 127 at two bytes a pixel and 128 at the other depths.
    blit.EachRow([&](uint8_t* to, const uint8_t* from, int count) {
        FastMixRow(blit.dest.bitCount, to, to, from, weight, blit.opacity, count);
    });
}

// Only here are a pixel's unused bits overlooked when it is compared with the key.
void BltAlphaColorKey(const Blit& blit) {
    const int bitCount = blit.source.bitCount;
    if (bitCount == 32) return blit.Paint(Sink::Blend, Format32::kColorMask);
    // Bit 15 is ignored only at full opacity: there a pixel of 0xFC1F can match a key of 0x7C1F,
    // while at 254 all bits count.
    if (bitCount == 15 && blit.opacity == kFullWeight) return blit.Paint(Sink::Blend, Format555::kColorMask);
    blit.Paint(Sink::Blend);
}

void BltAlphaSrcAlpha(const Blit& blit) { blit.Paint(UsesFastRule() ? Sink::FastBlend : Sink::Blend); }

void BltAlphaToAlphaPlane(const Blit& blit) {
    // At full opacity an opaque source hides what lies beneath, so nothing of the old alpha has to
    // be composed.
    blit.Paint(blit.opacity == kFullWeight ? Sink::Cover : Sink::Compose);
}

// The painter gives the key a weight of 0, so nothing else differs.
constexpr auto& BltAlphaColorKeyToAlphaPlane = BltAlphaToAlphaPlane;

// Even at full opacity the source's own alpha can let the destination show through, so Cover is no
// choice here.
void BltAlphaSrcAlphaToAlphaPlane(const Blit& blit) { blit.Paint(Sink::Compose); }

void Dispatch(const Blit& blit) {
    const bool toPlane = blit.dest.alpha != nullptr;
    switch (blit.source.kind) {
        case TransparencyKind::Opaque: return toPlane ? BltAlphaToAlphaPlane(blit) : BltAlphaOpaque(blit);
        case TransparencyKind::ColorKey:
            return toPlane ? BltAlphaColorKeyToAlphaPlane(blit) : BltAlphaColorKey(blit);
        case TransparencyKind::AlphaPlane:
            return toPlane ? BltAlphaSrcAlphaToAlphaPlane(blit) : BltAlphaSrcAlpha(blit);
        case TransparencyKind::None: return;
    }
}

}  // namespace

void BltAlpha(ISurface* dest, ISurface* source, POINT at, RECT sourceRect, const RECT& clip, int opacity) {
    if (!dest || !source || dest->GetBitCount() != source->GetBitCount()) return;
    // Clipping changes this function's own copies of the position and rectangle. It must come
    // after the null check, because ClipBlt uses both surfaces at once.
    ClipBlt(dest, source, at, sourceRect, clip);
    opacity = ClampWeight(opacity);
    if (sourceRect.IsEmpty() || opacity == 0) return;

    // A failed canvas copy is not final: control falls through to the locked path below.
    if (opacity == kFullWeight && CopiesThroughCanvas(*dest, *source) &&
        CopyThroughCanvas(*dest, *source, at, sourceRect)) {
        return;
    }
    // The Blit holds references to the pair's pixels, so the pair has to outlive Dispatch.
    const CLockedPair locked(dest, source);
    if (locked) Dispatch({locked.Dest(), locked.Source(), at, sourceRect, opacity});
}

void ISurface::_Blt(ISurface* source, POINT at, const RECT& sourceRect, const RECT& clip, int opacity,
                    int parameter) {
    BltAlpha(this, source, at, sourceRect, clip, opacity);
    // The notification is sent even when nothing was drawn. It carries the caller's unclipped
    // arguments, with the clipped destination rectangle worked out afresh, since BltAlpha keeps
    // its own to itself.
    _OnBlt(source, at, sourceRect, clip, opacity, parameter, ClipBltRect(this, source, at, sourceRect, clip));
}

}  // namespace miravune
