/*
 * Moves three tweens in step and turns their values into the target sprite's rectangle and alpha.
 * SetTarget and then SetTweens must run before a movement, since the rectangle is built from the
 * remembered position and the target's size. The drawing calls pass straight to the target.
 */
#include "game/menus/config/panel_popup.h"

namespace miravune {
namespace {

constexpr int kFrames = 16;

}  // namespace

void CPanelPopup::SetTweens() {
    if (!IsValid()) return;
    const SIZE size = m_pTarget->GetSizeValue();
    // The width leads and the height follows, so the panel unfolds from a line.
    m_OffsetX.Set(-(size.cx / 2), 0, -kFrames);
    m_OffsetY.Set(-(size.cy / 2), 0, kFrames);
    m_Opacity.Set(0, kAlphaOpaque, kFrames);
    m_RestPosition = m_pTarget->GetPositionValue();
}

RECT CPanelPopup::GetRect() const {
    return IsValid() ? MakeRect(m_RestPosition, m_pTarget->GetSizeValue()) : RECT{};
}

void CPanelPopup::_Start(State state) {
    if (!IsValid() || m_State == state) return;
    m_State = state;
    m_bArrived = false;
    // The first step is taken at once, so the sprite does not keep its old rectangle until the
    // next Update.
    _Step();
}

void CPanelPopup::_Step() {
    if (m_bArrived) m_State = State::Idle;
    if (m_State == State::Idle) return;

    const bool opening = m_State == State::Opening;
    for (CTween* tween : std::initializer_list<CTween*>{&m_OffsetX, &m_OffsetY, &m_Opacity}) {
        if (opening) {
            tween->Next();
        } else {
            tween->Prev();
        }
    }
    // The opacity stands for all three, as they share kFrames and move together.
    m_bArrived = opening ? m_Opacity.IsAtEnd() : m_Opacity.IsAtStart();

    const RECT rest = GetRect();
    // For a panel from x = 100 to 300, an offset of -100 puts both sides at 200, a line at the
    // centre, and 0 gives the full width.
    const int x = m_OffsetX.GetValue();
    const int y = m_OffsetY.GetValue();
    m_pTarget->SetDestRect({rest.left - x, rest.top - y, rest.right + x, rest.bottom + y});
    m_pTarget->SetAlpha(m_Opacity.GetValue());
}

void CPanelPopup::Update() {
    if (!IsValid()) return;
    _Step();
    m_pTarget->Update();
}

void CPanelPopup::Draw(ISurface* target, const RECT& area) {
    if (IsValid()) m_pTarget->Draw(target, area);
}

void CPanelPopup::Invalidate() {
    if (IsValid()) m_pTarget->Invalidate();
}

void CPanelPopup::Refresh() {
    if (IsValid()) m_pTarget->Refresh();
}

void CPanelPopup::SetClipRect(const RECT& clip) {
    if (IsValid()) m_pTarget->SetClipRect(clip);
}

}  // namespace miravune
