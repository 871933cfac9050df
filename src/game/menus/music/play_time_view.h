/*
 * Declares a drawable clock whose value comes from outside: Update does nothing, and SetSeconds is
 * what moves it on. Invalidate marks the area of the digits, the dirty rectangles report it, and
 * Draw paints the time and clears them.
 */
#pragma once

#include "game/menus/common/digit_pictures.h"
#include "graphics/draw/drawable.h"
#include "surface/dirty_rect_list.h"

namespace miravune {

// The minutes and seconds that a track has played. Application thread only.
class CPlayTimeView final : public IDrawable {
public:
    CPlayTimeView();

    void SetSeconds(int seconds);

    void Update() override {}
    void Draw(ISurface* target, const RECT& area) override;
    void Invalidate() override;
    void Refresh() override { Invalidate(); }
    int GetDirtyRectCount() override { return m_DirtyRects.GetCount(); }
    RECT GetDirtyRect(int index) override { return m_DirtyRects.GetRect(index); }
    bool IsValid() const override { return true; }

private:
    CDigitPictures m_Digits;
    CSurface m_Separator;
    CDirtyRectList m_DirtyRects;
    int m_Seconds = 0;
};

}  // namespace miravune
