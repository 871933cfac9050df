#pragma once

#include "graphics/draw/sprite.h"

namespace miravune {

// A sprite that comes into view and leaves it through an effect, which a derived class supplies in the
// hooks. It is drawn in its offset rectangle, counted from its position, at its own opacity times the master
// opacity. GetPositionValue and GetAlpha report those results.
class CEffectSprite : public CSprite {
public:
    // Both end a running effect first.
    void Show();
    void Hide();
    // Jumps to the end of the running effect.
    void Stop();
    bool IsBusy() const { return m_State != State::Idle; }
    bool IsShowing() const { return m_State == State::Showing; }
    bool IsHiding() const { return m_State == State::Hiding; }

    void SetDuration(int frames) { m_Duration = frames; }
    int GetDuration() const { return m_Duration; }

    void SetOffsetRect(const RECT& rect);
    // An offset rectangle of the picture's size.
    void SetOffset(POINT offset);
    void SetMasterAlpha(int alpha);

    // A new picture's place and opacity take effect only with the next SetPosition and SetAlpha, so a new
    // effect sprite draws nothing until it has had both.
    bool SetSurface(ISurface* surface) override;
    bool Create(int width, int height, int bitCount = 0, bool withDC = false) override;
    bool Load(const std::string& path, int bitCount = 0, bool withDC = false) override;

    void Update() override;
    void SetPosition(POINT position) override;
    // Only the corner counts: the size comes from the offset rectangle.
    void SetDestRect(const RECT& rect) override { SetPosition(rect.TopLeft()); }
    void SetAlpha(int alpha) override;

protected:
    virtual void OnBeginShow() {}
    virtual void OnEndShow() {}
    virtual void OnBeginHide() {}
    virtual void OnEndHide() {}
    // One frame of the effect; true when it is done.
    virtual bool StepShow() { return true; }
    virtual bool StepHide() { return true; }

private:
    enum class State { Idle, Showing, Hiding };

    bool _ResetPlacement(bool attached);
    void _ApplyPlace();
    void _ApplyAlpha();

    POINT m_Position;
    RECT m_OffsetRect;
    int m_OwnAlpha = 0;
    int m_MasterAlpha = 0;
    State m_State = State::Idle;
    int m_Duration = 0;
};

}  // namespace miravune
