/*
 * Keeps two pictures and a progress value and leaves the mixing to the target. Create comes first,
 * then the owner fills the pictures, and Start sets the progress that Step advances.
 */
#include "graphics/transition/transition_frames.h"

#include "effects/progress.h"
#include "graphics/surface/surface_handle.h"

namespace miravune {

// Defined here because the unique_ptr members need the complete CSurface to destroy it.
CTransitionFrames::CTransitionFrames() = default;
CTransitionFrames::~CTransitionFrames() = default;

bool CTransitionFrames::Create(SIZE size) {
    m_pOld = std::make_unique<CSurface>();
    m_pNew = std::make_unique<CSurface>();
    // Both go if either fails, so IsCreated need only look at the old one.
    if (!m_pOld->Create(size.cx, size.cy) || !m_pNew->Create(size.cx, size.cy)) Release();
    return IsCreated();
}

void CTransitionFrames::Release() {
    m_pOld.reset();
    m_pNew.reset();
}

ISurface* CTransitionFrames::GetOld() const { return m_pOld.get(); }

ISurface* CTransitionFrames::GetNew() const { return m_pNew.get(); }

void CTransitionFrames::Start(TransitionMode mode, int frames) {
    m_Mode = mode;
    m_Progress.Set(0, kFullProgress, mode == TransitionMode::None ? 1 : frames);
}

void CTransitionFrames::Draw(ISurface& target, const RECT& area) const {
    target.DrawTransition(m_Mode, GetOld(), GetNew(), area, m_Progress.GetValue());
}

}  // namespace miravune
