/*
 * Passes drawing straight to the content while idle; during a fade the content draws into the new
 * picture and the target gets the mix. The frames' existence is what marks a fade as running, so
 * ending one means releasing them. Update moves the fade on, and Draw shows where it stands.
 */
#include "graphics/transition/fade_drawable.h"

#include <utility>

#include "graphics/draw/layer_manager.h"
#include "surface/surface.h"

namespace miravune {

void CFadeDrawable::StartFade(TransitionMode mode, int frames) {
    if (!_Capture()) return;
    m_Frames.Start(mode, frames);
    Update();
}

void CFadeDrawable::Update() {
    if (IsActive()) {
        m_Frames.Step();
        // Ending in the same update means that the last step is shown by the content itself, not
        // by a mix.
        if (m_Frames.IsAtEnd()) _End();
    }
    if (m_pContent) m_pContent->Update();
    m_bRedrawDue = true;
}

void CFadeDrawable::Draw(ISurface* target, const RECT& area) {
    if (!m_pContent) return;
    if (!IsActive()) {
        m_pContent->Draw(target, area);
        return;
    }
    // Several areas may be drawn after one Update; the content renders its changes only for the
    // first.
    if (std::exchange(m_bRedrawDue, false)) m_pContent->DrawDirty(m_Frames.GetNew());
    if (target) m_Frames.Draw(*target, area);
}

void CFadeDrawable::Invalidate() {
    if (m_pContent) m_pContent->Invalidate();
}

void CFadeDrawable::Refresh() {
    if (m_pContent) m_pContent->Refresh();
    // New pictures leave the progress as it is, so the fade does not start over.
    if (IsActive()) _Capture();
}

int CFadeDrawable::GetDirtyRectCount() {
    if (IsActive()) return 1;
    return m_pContent ? m_pContent->GetDirtyRectCount() : 0;
}

RECT CFadeDrawable::GetDirtyRect(int index) {
    if (IsActive()) return MakeRect(m_Size);
    return m_pContent ? m_pContent->GetDirtyRect(index) : RECT{};
}

// Makes the present look both the old and the new picture. Failing that, ends the fade.
bool CFadeDrawable::_Capture() {
    if (!m_pContent || !m_Frames.Create(m_Size)) {
        _End();
        return false;
    }
    // Without this, DrawDirty would leave out what has not changed lately, and the blank picture
    // would keep gaps.
    m_pContent->Invalidate();
    m_pContent->DrawDirty(m_Frames.GetOld());
    m_Frames.GetNew()->Blt(m_Frames.GetOld(), 0, 0, kAlphaOpaque);
    return true;
}

void CFadeDrawable::_End() {
    m_Frames.Release();
    if (!m_pContent) return;
    m_pContent->Invalidate();
    // The transition has also drawn where the content does not.
    m_pContent->AddDirtyRect(MakeRect(m_Size));
}

}  // namespace miravune
