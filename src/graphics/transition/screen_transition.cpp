#include "graphics/transition/screen_transition.h"

#include "graphics/draw/drawable.h"
#include "graphics/surface/surface_handle.h"
#include "surface/surface.h"

namespace miravune {

// Scenes draw only what they change, so the new frame of a running transition holds the whole of the scene's
// picture, which the target does not: that frame carries over, and only the old one starts from the half-done
// mix on the target.
void CScreenTransition::Start(TransitionMode mode, int frames) {
    CSurface drawn;
    if (_IsRunning()) {
        const SIZE size = m_Frames.GetNew()->GetSizeValue();
        if (drawn.Create(size.cx, size.cy)) drawn.Blt(m_Frames.GetNew(), 0, 0, kAlphaOpaque);
    }
    m_Frames.Release();
    if (!m_pTarget || !m_Frames.Create(m_pTarget->GetSizeValue())) return;
    m_Frames.GetOld()->Blt(m_pTarget, 0, 0, kAlphaOpaque);
    m_Frames.GetNew()->Blt(drawn.IsCreated() ? &drawn : m_pTarget, 0, 0, kAlphaOpaque);
    m_Frames.Start(mode, frames);
}

void CScreenTransition::Step() {
    if (IsActive()) m_Frames.Step();
}

void CScreenTransition::_End() {
    if (_IsRunning()) m_pTarget->Blt(m_Frames.GetNew(), 0, 0, kAlphaOpaque);
    m_Frames.Release();
}

ISurface* CScreenTransition::GetDrawSurface() const { return _IsRunning() ? m_Frames.GetNew() : m_pTarget; }

void CScreenTransition::Draw(ISurface* destination) {
    if (destination) Draw(destination, destination->GetBounds());
}

void CScreenTransition::Draw(ISurface* destination, const RECT& area) {
    if (!destination || !_IsRunning()) return;
    if (m_Frames.IsAtEnd()) {
        _End();
    } else {
        m_Frames.Draw(*destination, area);
    }
}

}  // namespace miravune
