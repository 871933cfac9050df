#pragma once

#include "graphics/draw/drawable.h"
#include "graphics/transition/transition_frames.h"

namespace miravune {

class CLayerManager;

// Shows a layer manager, and its changes through a transition: StartFade captures the present look, the owner
// then changes the content, and the following frames lead from the captured look to the live one.
class CFadeDrawable : public IDrawable {
public:
    // The content is not owned.
    void SetDrawable(CLayerManager* content) { m_pContent = content; }
    // A fade covers this area, from (0, 0).
    void SetSize(SIZE size) { m_Size = size; }

    // Takes the first step itself, so a cut or a fade of one frame is over when it returns.
    void StartFade(TransitionMode mode, int frames);
    bool IsActive() const { return m_Frames.IsCreated(); }

    void Update() override;
    void Draw(ISurface* target, const RECT& area) override;
    void Invalidate() override;
    // The captured look cannot be rebuilt, so a running fade goes on from the present one.
    void Refresh() override;
    int GetDirtyRectCount() override;
    RECT GetDirtyRect(int index) override;
    bool IsValid() const override { return m_pContent != nullptr; }

private:
    bool _Capture();
    void _End();

    CLayerManager* m_pContent = nullptr;
    SIZE m_Size;
    CTransitionFrames m_Frames;
    bool m_bRedrawDue = true;
};

}  // namespace miravune
