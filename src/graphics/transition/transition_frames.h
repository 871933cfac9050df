#pragma once

#include <memory>

#include "effects/transition_mode.h"
#include "host/geometry.h"
#include "platform/util/tween.h"

namespace miravune {

class CSurface;
class ISurface;

// What a running transition consists of: the old picture, the new one and the progress between them.
class CTransitionFrames {
public:
    CTransitionFrames();
    ~CTransitionFrames();

    // Replaces both pictures with blank ones of the desktop's depth.
    bool Create(SIZE size);
    void Release();
    bool IsCreated() const { return m_pOld != nullptr; }
    ISurface* GetOld() const;
    ISurface* GetNew() const;

    // The cut takes one step, whatever `frames` is.
    void Start(TransitionMode mode, int frames);
    void Step() { m_Progress.Next(); }
    bool IsAtEnd() const { return m_Progress.IsAtEnd(); }
    void Draw(ISurface& target, const RECT& area) const;

private:
    std::unique_ptr<CSurface> m_pOld;
    std::unique_ptr<CSurface> m_pNew;
    TransitionMode m_Mode{};
    CLinearTween m_Progress;
};

}  // namespace miravune
