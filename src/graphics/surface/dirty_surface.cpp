/*
 * Lets CSurface do the work first and then updates the dirty list. Fills and alpha copies record
 * the rectangle they were asked for, whereas blits and transitions come in through the hooks with
 * the rectangle they touched. The list's clip follows the size of the surface, so it is set again
 * after a successful Create or Load.
 */
#include "graphics/surface/dirty_surface.h"

namespace miravune {

bool CDirtySurface::Create(int width, int height, int bitCount, bool withDC) {
    // After a failure the list keeps its earlier clip.
    if (!CSurface::Create(width, height, bitCount, withDC)) return false;
    _ClipListToSurface();
    return true;
}

bool CDirtySurface::Load(const std::string& path, int bitCount, bool withDC) {
    if (!CSurface::Load(path, bitCount, withDC)) return false;
    _ClipListToSurface();
    return true;
}

void CDirtySurface::Fill(COLORREF color, int left, int top, int right, int bottom) {
    CSurface::Fill(color, left, top, right, bottom);
    // Recorded whether or not anything was drawn, since the fill returns no result.
    m_DirtyRects.AddRect(left, top, right, bottom);
}

void CDirtySurface::FillAlpha(uint8_t alpha, int left, int top, int right, int bottom) {
    CSurface::FillAlpha(alpha, left, top, right, bottom);
    m_DirtyRects.AddRect(left, top, right, bottom);
}

void CDirtySurface::CopyAlpha(ISurface* source, const RECT& destRect, const RECT& sourceRect) {
    CSurface::CopyAlpha(source, destRect, sourceRect);
    m_DirtyRects.AddRect(destRect);
}

void CDirtySurface::_OnStretchBlt(ISurface*, const RECT&, const RECT&, const RECT&, int, int, RECT touched) {
    m_DirtyRects.AddRect(touched);
}

void CDirtySurface::_OnBlt(ISurface*, POINT, const RECT&, const RECT&, int, int, RECT touched) {
    m_DirtyRects.AddRect(touched);
}

void CDirtySurface::_OnDrawTransition(ISurface*, ISurface*, POINT, POINT, POINT, SIZE, const RECT&, int,
                                      RECT touched) {
    m_DirtyRects.AddRect(touched);
}

void CDirtySurface::_ClipListToSurface() {
    const SIZE size = GetSizeValue();
    m_DirtyRects.SetClipRect(0, 0, size.cx, size.cy);
}

}  // namespace miravune
