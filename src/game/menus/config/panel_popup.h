#pragma once

#include "graphics/draw/sprite.h"
#include "platform/util/tween.h"

namespace miravune {

// Grows a sprite out of its centre while fading it in, and shrinks it back. Either movement starts from
// where the other stands. Without a valid target it does nothing. Application thread only.
class CPanelPopup : public IDrawable {
public:
    // The target is not owned.
    void SetTarget(CSprite* target) { m_pTarget = target; }
    // Takes the target's place and size as those of the open panel, and stands closed.
    void SetTweens();

    void StartOpen() { _Start(State::Opening); }
    void StartClose() { _Start(State::Closing); }
    bool IsAnimating() const { return m_State != State::Idle; }
    // Of the open panel.
    RECT GetRect() const;

    void Update() override;
    void Draw(ISurface* target, const RECT& area) override;
    void Invalidate() override;
    void Refresh() override;
    int GetDirtyRectCount() override { return IsValid() ? m_pTarget->GetDirtyRectCount() : 0; }
    RECT GetDirtyRect(int index) override { return IsValid() ? m_pTarget->GetDirtyRect(index) : RECT{}; }
    void SetClipRect(const RECT& clip) override;
    RECT GetClipRect() const override { return IsValid() ? m_pTarget->GetClipRect() : RECT{}; }
    bool IsClipEnabled() const override { return IsValid() && m_pTarget->IsClipEnabled(); }
    bool IsValid() const override { return m_pTarget && m_pTarget->IsValid(); }

private:
    enum class State { Idle, Opening, Closing };

    void _Start(State state);
    void _Step();

    CSprite* m_pTarget = nullptr;
    State m_State = State::Idle;
    bool m_bArrived = false;  // The last picture stands for one frame before the movement counts as over.
    CQuadTween m_OffsetX;
    CQuadTween m_OffsetY;
    CLinearTween m_Opacity;
    POINT m_RestPosition;
};

}  // namespace miravune
