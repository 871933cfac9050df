/*
 * Passes creation, release, blits and the colour key on to the wrapped DirectDraw surface, and
 * keeps its own flag for whether the last creation succeeded.
 */
#include "graphics/surface/dd_surface.h"

#include "host/canvas/pixel_format.h"

namespace miravune {

void CDDSurface::SetColorKey(COLORREF color) {
    // The base has to take the colour first, because GetColorKey is read back below and converted
    // to the current depth's format.
    CPixelSurface::SetColorKey(color);
    WithPixelFormat(GetBitCount(),
                    [&]<class Format>(Format) { m_Wrapped.SetColorKey(Format::FromRgb(GetColorKey())); });
}

bool CDDSurface::BltHardware(CDDSurface* source, RECT destRect, RECT sourceRect) {
    return source && m_Wrapped.Blt(&source->m_Wrapped, &destRect, &sourceRect, IsColorKeyEnabled());
}

bool CDDSurface::BltFastHardware(CDDSurface* source, int x, int y, RECT sourceRect) {
    return source && m_Wrapped.BltFast(&source->m_Wrapped, x, y, &sourceRect, IsColorKeyEnabled());
}

bool CDDSurface::_CreatePixels(SIZE size, int bitCount) {
    m_bCreated = m_Wrapped.Create(size.cx, size.cy, bitCount, true);
    return m_bCreated;
}

void CDDSurface::_ReleasePixels() {
    m_Wrapped.Release();
    m_bCreated = false;
}

}  // namespace miravune
