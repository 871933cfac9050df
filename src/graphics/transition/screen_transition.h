#pragma once

#include "graphics/transition/transition_frames.h"

namespace miravune {

// Changes the whole screen from the picture last shown to whatever the scene draws next. Each frame the game
// updates the scene, calls Step, lets the scene draw into GetDrawSurface and calls Draw. Application thread
// only.
class CScreenTransition {
public:
    // The back buffer, which is not owned.
    void SetTarget(ISurface* target) { m_pTarget = target; }

    // Starts from what the target shows now, even if that is a transition half done.
    void Start(TransitionMode mode, int frames);
    void Step();
    // Stays true until the first Draw after the last Step.
    bool IsActive() const { return m_Frames.IsCreated(); }
    // Ends a running transition at once, with the new picture on the target.
    void _End();

    // Where scenes draw: the target itself, unless a transition runs.
    ISurface* GetDrawSurface() const;

    void Draw() { Draw(m_pTarget); }
    // The finished picture goes to the target even so.
    void Draw(ISurface* destination);
    void Draw(ISurface* destination, const RECT& area);

private:
    bool _IsRunning() const { return m_pTarget && IsActive(); }

    ISurface* m_pTarget = nullptr;
    CTransitionFrames m_Frames;
};

}  // namespace miravune
