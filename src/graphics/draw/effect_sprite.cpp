/*
 * Runs a show or hide effect through hooks: Show and Hide finish the running effect and call the
 * begin hook, Update steps once a frame, and a step that returns true leads to Stop and the end
 * hook. Place and opacity are each combined from two stored parts before they reach CSprite.
 */
#include "graphics/draw/effect_sprite.h"

namespace miravune {

void CEffectSprite::Show() {
    Stop();
    OnBeginShow();
    // Set after the begin hook, which therefore still sees the sprite as idle.
    m_State = State::Showing;
}

void CEffectSprite::Hide() {
    Stop();
    OnBeginHide();
    m_State = State::Hiding;
}

void CEffectSprite::Stop() {
    if (IsShowing()) {
        OnEndShow();
    } else if (IsHiding()) {
        OnEndHide();
    }
    // Set after the end hook, so that hook must not call Stop, Show or Hide: it would be entered
    // again without end.
    m_State = State::Idle;
}

void CEffectSprite::SetOffsetRect(const RECT& rect) {
    m_OffsetRect = rect;
    _ApplyPlace();
}

void CEffectSprite::SetOffset(POINT offset) { SetOffsetRect(MakeRect(offset, GetSizeValue())); }

void CEffectSprite::SetMasterAlpha(int alpha) {
    m_MasterAlpha = ClampAlpha(alpha);
    _ApplyAlpha();
}

bool CEffectSprite::SetSurface(ISurface* surface) { return _ResetPlacement(CSprite::SetSurface(surface)); }

bool CEffectSprite::Create(int width, int height, int bitCount, bool withDC) {
    return _ResetPlacement(CSprite::Create(width, height, bitCount, withDC));
}

bool CEffectSprite::Load(const std::string& path, int bitCount, bool withDC) {
    return _ResetPlacement(CSprite::Load(path, bitCount, withDC));
}

void CEffectSprite::Update() {
    if (IsShowing() ? StepShow() : IsHiding() && StepHide()) Stop();
}

void CEffectSprite::SetPosition(POINT position) {
    m_Position = position;
    _ApplyPlace();
}

void CEffectSprite::SetAlpha(int alpha) {
    m_OwnAlpha = alpha;
    _ApplyAlpha();
}

bool CEffectSprite::_ResetPlacement(bool attached) {
    m_Position = {};
    m_OffsetRect = MakeRect(GetSizeValue());
    m_OwnAlpha = m_MasterAlpha = kAlphaOpaque;
    return attached;
}

void CEffectSprite::_ApplyPlace() { CSprite::SetDestRect(Offset(m_OffsetRect, m_Position)); }

void CEffectSprite::_ApplyAlpha() { CSprite::SetAlpha(m_OwnAlpha * m_MasterAlpha / kAlphaOpaque); }

}  // namespace miravune
