/*
 * Guards each forwarded call with IsCreated, so a null target and one that is not created are
 * treated alike: questions get false, 0, null or no format, and commands do nothing. No answer is
 * stored here, so a new target takes effect with the next call.
 */
#include "graphics/surface/forwarding_surface.h"

namespace miravune {

// The other members rely on this test to keep them from a null target. A derived class that
// overrides it must still return false while there is none.
bool CForwardingSurface::IsCreated() const { return m_pTarget && m_pTarget->IsCreated(); }

bool CForwardingSurface::SaveBitmap(const std::string& path) {
    return IsCreated() && m_pTarget->SaveBitmap(path);
}
bool CForwardingSurface::Restore() { return IsCreated() && m_pTarget->Restore(); }
bool CForwardingSurface::Lock() { return IsCreated() && m_pTarget->Lock(); }

bool CForwardingSurface::IsColorKeyEnabled() const { return IsCreated() && m_pTarget->IsColorKeyEnabled(); }
bool CForwardingSurface::IsAlphaEnabled() const { return IsCreated() && m_pTarget->IsAlphaEnabled(); }
bool CForwardingSurface::HasAlphaPlane() const { return IsCreated() && m_pTarget->HasAlphaPlane(); }
// 0 can also be a real key, so only IsCreated tells the two cases apart.
uint32_t CForwardingSurface::GetColorKey() const { return IsCreated() ? m_pTarget->GetColorKey() : 0; }
SIZE CForwardingSurface::GetSizeValue() const { return IsCreated() ? m_pTarget->GetSizeValue() : SIZE{}; }
int CForwardingSurface::GetBitCount() const { return IsCreated() ? m_pTarget->GetBitCount() : 0; }
HBITMAP CForwardingSurface::GetBitmapHandle() { return IsCreated() ? m_pTarget->GetBitmapHandle() : nullptr; }
HDC CForwardingSurface::GetDC() { return IsCreated() ? m_pTarget->GetDC() : nullptr; }
uint8_t* CForwardingSurface::GetBits() { return IsCreated() ? m_pTarget->GetBits() : nullptr; }
int CForwardingSurface::GetPitch() const { return IsCreated() ? m_pTarget->GetPitch() : 0; }
uint8_t* CForwardingSurface::GetAlphaBits() { return IsCreated() ? m_pTarget->GetAlphaBits() : nullptr; }
int CForwardingSurface::GetAlphaPitch() const { return IsCreated() ? m_pTarget->GetAlphaPitch() : 0; }

SurfaceFormatCode CForwardingSurface::GetFormat() const {
    return IsCreated() ? m_pTarget->GetFormat() : kNoSurfaceFormat;
}

void CForwardingSurface::SetColorKeyEnabled(bool enabled) {
    // A setting made while there is no created target is dropped, not kept for a later one.
    if (IsCreated()) m_pTarget->SetColorKeyEnabled(enabled);
}

void CForwardingSurface::SetAlphaEnabled(bool enabled) {
    if (IsCreated()) m_pTarget->SetAlphaEnabled(enabled);
}

void CForwardingSurface::SetColorKey(COLORREF color) {
    if (IsCreated()) m_pTarget->SetColorKey(color);
}

void CForwardingSurface::ReleaseDC() {
    if (IsCreated()) m_pTarget->ReleaseDC();
}

void CForwardingSurface::Unlock() {
    // Goes to the target of this moment, so the target must not be changed between Lock and
    // Unlock, nor between GetDC and ReleaseDC.
    if (IsCreated()) m_pTarget->Unlock();
}

void CForwardingSurface::Fill(COLORREF color, int left, int top, int right, int bottom) {
    if (IsCreated()) m_pTarget->Fill(color, left, top, right, bottom);
}

void CForwardingSurface::FillAlpha(uint8_t alpha, int left, int top, int right, int bottom) {
    if (IsCreated()) m_pTarget->FillAlpha(alpha, left, top, right, bottom);
}

void CForwardingSurface::CopyAlpha(ISurface* source, const RECT& destRect, const RECT& sourceRect) {
    if (IsCreated()) m_pTarget->CopyAlpha(source, destRect, sourceRect);
}

}  // namespace miravune
