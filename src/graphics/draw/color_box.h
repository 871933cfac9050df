#pragma once

#include "graphics/draw/drawable.h"
#include "host/color.h"
#include "surface/dirty_rect_list.h"

namespace miravune {

// A rectangle filled with one colour, always opaque. It starts black and empty.
class CColorBox : public IDrawableObject {
public:
    void SetRect(const RECT& rect);
    void SetSize(SIZE size) { SetRect(MakeRect(m_Rect.TopLeft(), size)); }
    void SetColor(COLORREF color);

    void Update() override {}
    void Draw(ISurface* target, const RECT& area) override;
    void Invalidate() override { m_DirtyRects.AddRect(m_Rect); }
    void Refresh() override { Invalidate(); }
    int GetDirtyRectCount() override { return m_DirtyRects.GetCount(); }
    RECT GetDirtyRect(int index) override { return m_DirtyRects.GetRect(index); }
    // The box is its own clip rectangle, so this moves and resizes it.
    void SetClipRect(const RECT& clip) override { SetRect(clip); }
    RECT GetClipRect() const override { return m_Rect; }
    bool IsValid() const override { return true; }

    void SetPosition(POINT topLeft) override { SetRect(MakeRect(topLeft, m_Rect.Size())); }
    POINT GetPositionValue() const override { return m_Rect.TopLeft(); }
    SIZE GetSizeValue() const override { return m_Rect.Size(); }
    void SetAlpha(int /*alpha*/) override {}
    int GetAlpha() const override { return kAlphaOpaque; }

private:
    COLORREF m_Color = 0;
    RECT m_Rect;
    CDirtyRectList m_DirtyRects;
};

}  // namespace miravune
