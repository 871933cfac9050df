/*
 * Turns a lock on a surface into raw pointers, pitches and a converted colour key that pixel loops
 * can use. The description is published only after the last check has passed, so a null `bits`
 * stands for every failure. `CLockedPair` builds on this and copies the source when both surfaces
 * give the same pointer.
 */
#include "blit/locked_surface.h"

#include <cstring>

#include "host/canvas/pixel_format.h"

namespace miravune {

CLockedSurface::CLockedSurface(ISurface* surface) : m_Lock(surface) {
    if (!m_Lock.IsLocked()) return;
    SurfacePixels pixels{.bits = surface->GetBits(),
                         .pitch = surface->GetPitch(),
                         .size = surface->GetSizeValue(),
                         .bitCount = surface->GetBitCount(),
                         .kind = TransparencyOf(surface->GetFormat())};
    if (pixels.kind == TransparencyKind::None) return;
    if (pixels.kind == TransparencyKind::AlphaPlane) {
        pixels.alpha = surface->GetAlphaBits();
        pixels.alphaPitch = surface->GetAlphaPitch();
        if (!pixels.alpha) return;
    }
    WithPixelFormat(pixels.bitCount, [&]<class Format>(Format) {
        pixels.bytesPerPixel = Format::kBytes;
        pixels.key = Format::FromRgb(surface->GetColorKey());
        m_Pixels = pixels;
    });
}

void CLockedSurface::Snapshot() {
    const SurfacePixels original = m_Pixels;
    const auto [width, height] = original.size;
    // The copy packs its rows without padding, colour first and alpha behind it: at 24 bits, 5 x 4
    // pixels take 60 bytes of colour, then 20 of alpha.
    m_Pixels.pitch = ptrdiff_t{width} * original.bytesPerPixel;
    m_Pixels.alphaPitch = original.alpha ? width : 0;
    m_Copy.resize((m_Pixels.pitch + m_Pixels.alphaPitch) * height);
    m_Pixels.bits = m_Copy.data();
    if (original.alpha) m_Pixels.alpha = m_Copy.data() + m_Pixels.pitch * height;

    for (int y = 0; y < height; ++y) {
        std::memcpy(m_Pixels.At(0, y), original.At(0, y), m_Pixels.pitch);
        if (original.alpha) std::memcpy(m_Pixels.AlphaAt(0, y), original.AlphaAt(0, y), width);
    }
}

// `m_Dest` is declared first and so is locked first; if that fails, the source is passed on as
// null.
CLockedPair::CLockedPair(ISurface* dest, ISurface* source)
    : m_Dest(dest), m_Source(m_Dest ? source : nullptr) {
    if (m_Source && m_Source->bits == m_Dest->bits) m_Source.Snapshot();
}

}  // namespace miravune
