#pragma once

#include <array>

#include "game/menus/common/digit_pictures.h"
#include "graphics/draw/sprite.h"

namespace miravune {

class CSaveSlots;

// The panel of the save screen, with one page of slots drawn into it. After a display change its owner draws
// the page again. Application thread only.
class CSlotPanel : public CDrawableWrapper<CSprite> {
public:
    static constexpr int kRowCount = 4;
    static constexpr int kRowPitch = 126;

    void Load();
    void DrawPage(const CSaveSlots& slots, int page, int lastSavedSlot);

private:
    void _DrawUsedRow(ISurface& panel, int top, const CSaveSlots& slots, int slot);
    void _DrawEmptyRow(ISurface& panel, int top);

    CSurface m_CleanPanel;
    CDigitPictures m_Digits;
    CSurface m_NumberPlaceholder;
    CSurface m_YearPlaceholder;
    std::array<CSurface, 2> m_DayBadges;
    CSurface m_EmptyLabel;
    CSurface m_LastSavedBadge;
    CSurface m_ThumbnailFrame;
};

}  // namespace miravune
