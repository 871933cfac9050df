/*
 * Draws a number of seconds as two pairs of digits with a separator between them. SetSeconds
 * stores the value, and a change marks the digits' area dirty until the next Draw.
 */
#include "game/menus/music/play_time_view.h"

#include <utility>

namespace miravune {
namespace {

constexpr int kTop = 530;
constexpr int kMinuteTensX = 201;
constexpr int kMinuteUnitsX = 209;
constexpr POINT kSeparator{224, 535};
constexpr int kSecondTensX = 233;
constexpr int kSecondUnitsX = 242;

}  // namespace

CPlayTimeView::CPlayTimeView() {
    m_Digits.Load("obj\\g_004_", 0);
    m_Separator.Load("obj\\g_004_010.bmp");
}

void CPlayTimeView::SetSeconds(int seconds) {
    // While a track plays the scene calls this each frame, so an equal value causes no repaint.
    if (std::exchange(m_Seconds, seconds) != seconds) Invalidate();
}

void CPlayTimeView::Draw(ISurface* target, const RECT& area) {
    if (target) {
        target->Blt(&m_Separator, kSeparator.x, kSeparator.y, m_Separator.GetBounds(), area, kAlphaOpaque);
        // 125 seconds give 2 and 5.
        m_Digits.Draw(*target, m_Seconds / 60, {kMinuteTensX, kMinuteUnitsX}, kTop, area);
        m_Digits.Draw(*target, m_Seconds % 60, {kSecondTensX, kSecondUnitsX}, kTop, area);
    }
    m_DirtyRects.Clear();
}

void CPlayTimeView::Invalidate() {
    const SIZE digit = m_Digits.GetDigitSize();
    m_DirtyRects.AddRect({kMinuteTensX, kTop, kSecondUnitsX + digit.cx, kTop + digit.cy});
}

}  // namespace miravune
