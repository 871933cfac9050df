#include "graphics/draw/sprite.h"

#include <algorithm>

#include "graphics/surface/surface_handle.h"
#include "host/canvas/canvas.h"

namespace miravune {

CSprite::CSprite() = default;
CSprite::~CSprite() = default;

template <class Value>
void CSprite::_Change(Value& member, const Value& value) {
    if (member == value) return;
    Invalidate();
    member = value;
    Invalidate();
}

bool CSprite::SetSurface(ISurface* surface) {
    CSprite::Release();
    return surface && _Attach(surface);
}

bool CSprite::Create(int width, int height, int bitCount, bool withDC) {
    CSprite::Release();
    return _OwnSurface().Create(width, height, bitCount, withDC) && _Attach(m_pOwnSurface.get());
}

bool CSprite::Load(const std::string& path, int bitCount, bool withDC) {
    CSprite::Release();
    return _OwnSurface().Load(path, bitCount, withDC) && _Attach(m_pOwnSurface.get());
}

void CSprite::Release() {
    Invalidate();
    m_pSurface = nullptr;
    if (m_pOwnSurface) m_pOwnSurface->Release();
    m_DestRect = m_SrcRect = m_ClipRect = {};
    m_bClipEnabled = m_bBlendModeOn = false;
    m_Alpha = 0;
}

void CSprite::SetDestRect(const RECT& rect) { _Change(m_DestRect, rect); }

void CSprite::SetSrcRect(const RECT& rect) { _Change(m_SrcRect, rect); }

void CSprite::SetBlendMode(EffectMode mode, int parameter) {
    Invalidate();
    m_BlendMode = mode;
    m_BlendParameter = parameter;
    m_bBlendModeOn = true;
    Invalidate();
}

void CSprite::ClearBlendMode() {
    Invalidate();
    m_bBlendModeOn = false;
    Invalidate();
}

void CSprite::Draw(ISurface* target, const RECT& area) {
    if (!target || !target->IsCreated()) return;
    const RECT clip = _Clip(area);
    // A plain blit touches nothing outside the destination, and most of the glyphs of a line lie outside
    // the small area that a frame redraws. An effect may reach further, so it is always asked.
    const bool reaches = !(m_bBlendModeOn ? clip : Intersection(m_DestRect, clip)).IsEmpty();
    if (m_pSurface && m_Alpha != 0 && reaches) {
        if (m_bBlendModeOn) {
            target->BltEx(m_BlendMode, m_pSurface, m_DestRect, m_SrcRect, clip, m_Alpha, m_BlendParameter);
        } else {
            target->Blt(m_pSurface, m_DestRect, m_SrcRect, clip, m_Alpha);
        }
    }
    m_DirtyRects.Clear();
}

// The area is cut here and the list has no clip, because a list's clip can be neither widened in time nor
// ended.
void CSprite::Invalidate() { m_DirtyRects.AddRect(_Clip(m_bBlendModeOn ? _GetEffectArea() : m_DestRect)); }

void CSprite::SetClipRect(const RECT& clip) {
    Invalidate();
    m_ClipRect = clip;
    m_bClipEnabled = true;
    Invalidate();
}

void CSprite::SetPosition(POINT topLeft) { SetDestRect(MakeRect(topLeft, GetSizeValue())); }

POINT CSprite::GetPositionValue() const { return m_pSurface ? m_DestRect.TopLeft() : POINT{}; }

SIZE CSprite::GetSizeValue() const { return m_pSurface ? m_pSurface->GetSizeValue() : SIZE{}; }

void CSprite::SetAlpha(int alpha) { _Change(m_Alpha, alpha); }

// Made on demand: the hundreds of sprites of a message text never need one.
CSurface& CSprite::_OwnSurface() {
    if (!m_pOwnSurface) m_pOwnSurface = std::make_unique<CSurface>();
    return *m_pOwnSurface;
}

bool CSprite::_Attach(ISurface* surface) {
    m_pSurface = surface;
    SetPosition({0, 0});
    SetSrcRect(MakeRect(GetSizeValue()));
    SetAlpha(kAlphaOpaque);
    Invalidate();
    return true;
}

RECT CSprite::_Clip(const RECT& rect) const { return m_bClipEnabled ? Intersection(rect, m_ClipRect) : rect; }

// GetBltExRect cuts most answers to the surface that is asked, and the target is not known here. Only the
// rotations come back uncut.
RECT CSprite::_GetEffectArea() const {
    if (!m_pSurface) return {};
    const int spread = std::clamp(m_BlendParameter, 0, host::Canvas::kMaxSide);
    const auto [left, top, right, bottom] = m_DestRect;
    switch (m_BlendMode) {
        case EffectMode::Rotate:
        case EffectMode::Rotate2:
            return m_pSurface->GetBltExRect(m_BlendMode, m_pSurface, m_DestRect, m_SrcRect, m_DestRect,
                                            m_Alpha, m_BlendParameter);
        case EffectMode::Blur:
            return {left - spread / 2, top - spread / 2, right + spread / 2, bottom + spread / 2};
        case EffectMode::Scatter:
        case EffectMode::Smear:
            // A run may begin a spread beyond the picture, and be about as long again.
            return {left - spread / 2, top, right + 2 * spread + 1, bottom};
        default: return m_DestRect;
    }
}

}  // namespace miravune
