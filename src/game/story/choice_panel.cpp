/*
 * Animates a panel by moving the edges of its drawn rectangle between the middle and full size
 * while its opacity changes alongside. The begin hooks set the three tweens, StepShow advances
 * them for both directions, and the end hooks put back the plain offset.
 */
#include "game/story/choice_panel.h"

namespace miravune {
namespace {

constexpr int kFrames = 16;

}  // namespace

void CChoicePanel::OnBeginShow() {
    const SIZE size = GetSizeValue();
    m_InsetX.Set(-(size.cx / 2), 0, -kFrames);
    m_InsetY.Set(-(size.cy / 2), 0, kFrames);
    m_Opacity.Set(0, kAlphaOpaque, kFrames);
    SetMasterAlpha(0);
}

void CChoicePanel::OnBeginHide() {
    const SIZE size = GetSizeValue();
    m_InsetX.Set(0, -(size.cx / 2), kFrames);
    m_InsetY.Set(0, -(size.cy / 2), -kFrames);
    m_Opacity.Set(kAlphaOpaque, 0, kFrames);
    SetMasterAlpha(kAlphaOpaque);
}

bool CChoicePanel::StepShow() {
    m_InsetX.Next();
    m_InsetY.Next();
    m_Opacity.Next();
    const SIZE size = GetSizeValue();
    const int x = m_InsetX.GetValue();
    const int y = m_InsetY.GetValue();
    // At width 200 the inset starts at -100, which puts left and right both at 100; at inset 0
    // they are 0 and 200.
    SetOffsetRect({-x, -y, size.cx + x, size.cy + y});
    SetMasterAlpha(m_Opacity.GetValue());
    return m_Opacity.IsAtEnd();
}

void CChoicePanel::OnEndShow() {
    SetOffset({});
    SetMasterAlpha(kAlphaOpaque);
}

void CChoicePanel::OnEndHide() {
    ClearBlendMode();
    SetOffset({});
    SetMasterAlpha(0);
}

}  // namespace miravune
