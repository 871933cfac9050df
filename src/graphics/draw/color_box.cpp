/*
 * Fills a rectangle with one colour, and marks both its old and its new place as dirty when it
 * moves, so that what it uncovers is redrawn.
 */
#include "graphics/draw/color_box.h"

#include "surface/surface.h"

namespace miravune {

void CColorBox::SetRect(const RECT& rect) {
    Invalidate();
    m_Rect = rect;
    Invalidate();
}

void CColorBox::SetColor(COLORREF color) {
    m_Color = color;
    Invalidate();
}

void CColorBox::Draw(ISurface* target, const RECT& area) {
    const RECT fill = Intersection(area, m_Rect);
    if (target && !fill.IsEmpty()) target->Fill(m_Color, fill.left, fill.top, fill.right, fill.bottom);
    m_DirtyRects.Clear();
}

}  // namespace miravune
