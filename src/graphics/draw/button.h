#pragma once

#include <array>
#include <string>

#include "graphics/draw/cell_sprite.h"

namespace miravune {

class CButton;

// The values are also the rows of a button's picture, unless SetStateCell says otherwise.
enum class ButtonState {
    Normal,
    Hover,
    Pressed,
    PressedHover,  // a toggle button that is on and under the cursor
    Disabled,
};
constexpr int kButtonStateCount = 5;

// Changes to and from Disabled are never reported.
class IButtonListener {
public:
    virtual ~IButtonListener() = default;

    // The button went into one of the two pressed states.
    virtual void OnButtonDown(CButton* /*button*/) {}
    // It left them. For a delay button this is the click.
    virtual void OnButtonUp(CButton* /*button*/) {}
    // The cursor came over it.
    virtual void OnButtonOver(CButton* /*button*/) {}
};

// A clickable picture with one cell for each state. Once pressed it stays pressed until its owner sets
// another state. Operations given a state out of range do nothing. Application thread only.
class CButton : public CDrawableWrapper<CCellSprite, IDrawableObject> {
public:
    // Both reset the button, turn the picture's colour key on and show Normal at (0, 0).
    virtual bool Create(ISurface* surface, int columns, int rows);
    virtual bool Load(const std::string& path, int columns, int rows, int bitCount = 0, bool withDC = false);
    // Forgets everything but the picture and the pixel hit test.
    virtual void Reset();

    // The listener is not owned.
    void SetListener(IButtonListener* listener) { m_pListener = listener; }
    IButtonListener* GetListener() const { return m_pListener; }
    void SetStateCell(ButtonState state, Cell cell);
    Cell GetStateCell(ButtonState state) const;

    // Once a frame, with the mouse in client coordinates.
    virtual void UpdateMouse(POINT mouse, bool down);

    // Shows the state at once and tells nobody.
    virtual void SetStateSilently(ButtonState state);
    // Shows the state at once and tells the listener.
    virtual void SetState(ButtonState state);
    // Enters the state through the hooks, which may take frames to show it, and tells nobody.
    virtual void BeginState(ButtonState state);
    ButtonState GetState() const { return m_State; }
    bool IsPressed() const;
    bool IsStatePending() const { return m_bPending; }

    // Ignores the mouse for so many frames, or with 0 until ClearTimer.
    void SetTimer(int frames) { m_Timer = frames == 0 ? kTimerEndless : frames; }
    void ClearTimer() { m_Timer = 0; }
    bool IsTimerClear() const { return m_Timer == 0; }

    // With the pixel hit test on, transparent pixels are not part of the button. Opacity never matters.
    void SetPixelHitTest(bool enabled) { m_bPixelHitTest = enabled; }
    virtual bool HitTest(POINT point) const;
    // Tests the place where the cursor is now.
    virtual bool HitTestCursor() const;
    bool HitTestPixel(POINT point) const;

    CCellSprite& GetSprite() { return m_Content; }
    const CCellSprite& GetSprite() const { return m_Content; }
    // Where the picture goes, counted from the button's position.
    void SetSpriteRect(const RECT& rect);
    void SetSpriteOffset(POINT offset) { SetSpriteRect(MakeRect(offset, GetSizeValue())); }
    void SetSrcRect(const RECT& rect) { m_Content.SetSrcRect(rect); }
    // A second opacity factor, for the animation of states.
    void SetFade(int fade);
    void SetBlendMode(EffectMode mode, int parameter) { m_Content.SetBlendMode(mode, parameter); }
    void ClearBlendMode() { m_Content.ClearBlendMode(); }
    bool IsBlendModeOn() const { return m_Content.IsBlendModeOn(); }

    void Update() override;
    void SetPosition(POINT topLeft) override;
    POINT GetPositionValue() const override { return m_Position; }
    SIZE GetSizeValue() const override { return m_Content.GetSizeValue(); }
    void SetAlpha(int alpha) override;
    int GetAlpha() const override { return m_Alpha; }

protected:
    // BeginState calls OnEnterState, while GetState still gives the old state. OnUpdateState follows at once
    // and then every frame, until it returns true or another change begins; then comes OnShowState.
    virtual void OnEnterState(ButtonState /*state*/, ButtonState /*oldState*/) {}
    virtual bool OnUpdateState(ButtonState /*state*/) { return true; }
    // Shows the state's whole cell, in place and without fade.
    virtual void OnShowState(ButtonState state);

    void UpdateState();
    void ShowState();
    void Notify(ButtonState state, ButtonState oldState);

    static bool _IsInRange(ButtonState state);
    // BeginState, and the listener is told.
    void _ChangeState(ButtonState state);
    // Remembers where the mouse is, and tells whether the button may react to it.
    bool _AcceptMouse(POINT mouse);
    bool _IsUnderMouse() const { return HitTest(m_Mouse); }

private:
    static constexpr int kTimerEndless = -1;

    void _SetUp(Grid grid);

    IButtonListener* m_pListener = nullptr;
    POINT m_Position;
    RECT m_SpriteRect;
    int m_Alpha = 0;
    int m_Fade = 0;
    ButtonState m_State = ButtonState::Normal;
    bool m_bPending = false;
    int m_Timer = 0;
    POINT m_Mouse{-1, -1};
    bool m_bPixelHitTest = false;
    std::array<Cell, kButtonStateCount> m_StateCells{};
};

// A click switches between off (Normal, Hover) and on (Pressed, PressedHover). The listener hears of
// switching on through OnButtonDown, and of switching off through OnButtonUp.
class CToggleButton : public CButton {
public:
    void UpdateMouse(POINT mouse, bool click) override;
};

// Springs back by itself, to Hover or Normal, some frames after a press began.
class CCountdownButton : public CButton {
public:
    void SetDelay(int frames) { m_Delay = frames; }

    void SetStateSilently(ButtonState state) override;
    void SetState(ButtonState state) override;
    void BeginState(ButtonState state) override;
    void Update() override;

protected:
    virtual void _OnPressBegan() {}
    // Asked every frame once the delay is over.
    virtual bool _PrepareToSpringBack() { return GetState() == ButtonState::Pressed; }

private:
    template <class Change>
    void _ArmIfPressBegins(ButtonState state, Change change);

    bool m_bPressPending = false;
    int m_Countdown = 0;
    int m_Delay = 0;
};

// Springs back only when its pressed look has been drawn, so that skipped frames cannot hide a press.
class CDelayButton : public CCountdownButton {
public:
    void Draw(ISurface* target, const RECT& area) override;

private:
    void _OnPressBegan() override { m_bDrawnSincePress = false; }
    bool _PrepareToSpringBack() override;

    bool m_bDrawnSincePress = false;
};

}  // namespace miravune
