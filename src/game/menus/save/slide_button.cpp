/*
 * Slides a button's sprite up to eight pixels sideways: the tween steps forward in the out states
 * and back in Normal, and an update reports true once it has arrived.
 */
#include "game/menus/save/slide_button.h"

namespace miravune {
namespace {

constexpr int kSlideDistance = 8;
constexpr int kSlideFrames = 10;

bool IsOut(ButtonState state) { return state != ButtonState::Normal && state != ButtonState::Disabled; }

}  // namespace

CSlideButton::CSlideButton() { m_Slide.Set(0, kSlideDistance, -kSlideFrames); }

void CSlideButton::OnEnterState(ButtonState state, ButtonState) {
    if (state <= ButtonState::Pressed) GetSprite().SetCell(GetStateCell(state));
}

bool CSlideButton::OnUpdateState(ButtonState state) {
    if (state == ButtonState::Disabled) return true;
    if (IsOut(state)) {
        m_Slide.Next();
    } else {
        m_Slide.Prev();
    }
    SetSpriteOffset({m_Slide.GetValue(), 0});
    return IsOut(state) ? m_Slide.IsAtEnd() : m_Slide.IsAtStart();
}

void CSlideButton::OnShowState(ButtonState state) {
    CButton::OnShowState(state);
    // Only a resting state returns the slide to its start; an out state keeps the offset it has
    // reached.
    if (!IsOut(state)) m_Slide.SetPos(0);
    SetSpriteOffset({m_Slide.GetValue(), 0});
}

}  // namespace miravune
