#pragma once

#include "graphics/surface/surface_handle.h"
#include "surface/dirty_rect_list.h"

namespace miravune {

// A surface handle that records the rectangles which fills and blits touch. Single pixels and writes
// through `GetBits` are not recorded. Its owner reads and clears the list.
class CDirtySurface : public CSurface {
public:
    bool Create(int width, int height, int bitCount = 0, bool withDC = false) override;
    bool Load(const std::string& path, int bitCount = 0, bool withDC = false) override;

    using CSurface::Fill;
    using CSurface::FillAlpha;
    void Fill(COLORREF color, int left, int top, int right, int bottom) override;
    void FillAlpha(uint8_t alpha, int left, int top, int right, int bottom) override;
    void CopyAlpha(ISurface* source, const RECT& destRect, const RECT& sourceRect) override;

    void _OnStretchBlt(ISurface*, const RECT&, const RECT&, const RECT&, int, int, RECT touched) override;
    void _OnBlt(ISurface*, POINT, const RECT&, const RECT&, int, int, RECT touched) override;
    void _OnDrawTransition(ISurface*, ISurface*, POINT, POINT, POINT, SIZE, const RECT&, int,
                           RECT touched) override;

    CDirtyRectList* GetDirtyRectList() { return &m_DirtyRects; }

private:
    void _ClipListToSurface();

    CDirtyRectList m_DirtyRects;
};

}  // namespace miravune
