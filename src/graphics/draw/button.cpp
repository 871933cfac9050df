/*
 * Runs buttons whose states are cells of one picture, and tells a listener when they are pressed,
 * released or entered. The mouse picks a wanted state, `BeginState` enters it, and it stays
 * pending until `OnUpdateState` agrees to show it, which `Update` asks again on each call.
 * `SetState` and `SetStateSilently` show the state at once, the latter without telling the
 * listener. A toggle button flips with each click, and a countdown button returns by itself from a
 * press after a delay.
 */
#include "graphics/draw/button.h"

#include "host/window/display.h"
#include "host/window/window.h"
#include "platform/app/app_manager.h"
#include "surface/surface.h"

namespace miravune {
namespace {

bool IsPressedState(ButtonState state) {
    return state == ButtonState::Pressed || state == ButtonState::PressedHover;
}

// The source offset that a stretch shows at `offset` of the destination. Its 16.16 steps put the first and
// last pixels of both on each other.
int MapToSource(int offset, int destLength, int sourceLength) {
    // Keeps the division below from a zero divisor.
    if (destLength <= 1) return 0;
    // Stretching 3 pixels to 5 gives a step of 32768, one half, so the offsets 0 to 4 show the
    // pixels 0, 0, 1, 1 and 2.
    const int64_t step = (int64_t{sourceLength - 1} << 16) / (destLength - 1);
    return static_cast<int>(step * offset >> 16);
}

}  // namespace

bool CButton::Create(ISurface* surface, int columns, int rows) {
    // Also forgets the listener, so one has to be set after `Create` or `Load`, not before.
    Reset();
    if (!m_Content.SetSurface(surface)) return false;
    _SetUp({columns, rows});
    return true;
}

bool CButton::Load(const std::string& path, int columns, int rows, int bitCount, bool withDC) {
    Reset();
    if (!m_Content.Load(path, bitCount, withDC)) return false;
    _SetUp({columns, rows});
    return true;
}

void CButton::Reset() {
    m_Content.Release();
    m_pListener = nullptr;
    m_Position = {};
    m_SpriteRect = {};
    m_Alpha = m_Fade = m_Timer = 0;
    m_State = ButtonState::Normal;
    m_bPending = false;
    m_StateCells = {};
}

void CButton::SetStateCell(ButtonState state, Cell cell) {
    if (_IsInRange(state)) m_StateCells[static_cast<size_t>(state)] = cell;
}

Cell CButton::GetStateCell(ButtonState state) const {
    return _IsInRange(state) ? m_StateCells[static_cast<size_t>(state)] : Cell{};
}

void CButton::UpdateMouse(POINT mouse, bool down) {
    // `_AcceptMouse` stands first because it also stores the position, which is needed even while
    // the button is pressed. A pressed button then ignores the mouse until something else changes
    // its state.
    if (!_AcceptMouse(mouse) || IsPressed()) return;
    const ButtonState wanted = !_IsUnderMouse() ? ButtonState::Normal
                               : down           ? ButtonState::Pressed
                                                : ButtonState::Hover;
    if (wanted != m_State) _ChangeState(wanted);
}

void CButton::SetStateSilently(ButtonState state) {
    if (!_IsInRange(state)) return;
    // A state still pending is shown before it is replaced, so its `OnShowState` is not skipped.
    ShowState();
    m_State = state;
    m_bPending = true;
    ShowState();
}

void CButton::SetState(ButtonState state) {
    if (!_IsInRange(state)) return;
    const ButtonState oldState = m_State;
    // The qualified call stays in this class. `CCountdownButton` already wraps `SetState`, and
    // going through its own `SetStateSilently` would begin the same press twice.
    CButton::SetStateSilently(state);
    Notify(state, oldState);
}

void CButton::BeginState(ButtonState state) {
    if (!_IsInRange(state)) return;
    const ButtonState oldState = m_State;
    ShowState();
    // Runs while `m_State` is still the old state.
    OnEnterState(state, oldState);
    m_State = state;
    m_bPending = true;
    // The new state may be shown right here; otherwise it stays pending for a later `Update`.
    UpdateState();
}

bool CButton::IsPressed() const { return IsPressedState(m_State); }

bool CButton::HitTest(POINT point) const {
    // The pixel test comes last, so it sees only points inside the destination.
    return m_Content.IsValid() && m_Content.GetDestRect().Contains(point) &&
           (!m_Content.IsClipEnabled() || m_Content.GetClipRect().Contains(point)) &&
           (!m_bPixelHitTest || HitTestPixel(point));
}

bool CButton::HitTestCursor() const {
    const HWND window = CAppManager::GetHWnd();
    return HitTest(window ? window->GetCursorPos() : host::GetScreenCursorPos());
}

bool CButton::HitTestPixel(POINT point) const {
    ISurface* surface = m_Content.GetSurface();
    if (!surface) return false;

    const RECT dest = m_Content.GetDestRect();
    const RECT source = m_Content.GetImageSrcRect();
    const int x = source.left + MapToSource(point.x - dest.left, dest.Width(), source.Width());
    const int y = source.top + MapToSource(point.y - dest.top, dest.Height(), source.Height());

    constexpr uint32_t kColorBits = 0xFFFFFF;
    // Alpha decides before the colour key, and a surface with neither is hit everywhere. The key
    // is compared without the top byte, which holds no colour.
    if (surface->IsAlphaEnabled()) return surface->GetAlpha(x, y) != 0;
    if (!surface->IsColorKeyEnabled()) return true;
    return (surface->GetPixel(x, y) & kColorBits) != (surface->GetColorKey() & kColorBits);
}

void CButton::SetSpriteRect(const RECT& rect) {
    m_SpriteRect = rect;
    // Sets the same position again, because the destination is worked out from both the sprite
    // rectangle and the position.
    SetPosition(m_Position);
}

void CButton::SetFade(int fade) {
    m_Fade = ClampAlpha(fade);
    SetAlpha(m_Alpha);
}

void CButton::Update() {
    if (m_Timer > 0) --m_Timer;
    UpdateState();
    m_Content.Update();
}

void CButton::SetPosition(POINT topLeft) {
    m_Position = topLeft;
    m_Content.SetDestRect(Offset(m_SpriteRect, topLeft));
}

void CButton::SetAlpha(int alpha) {
    m_Alpha = ClampAlpha(alpha);
    // The two scale each other: with both at half of `kAlphaOpaque` the content gets about a
    // quarter. Either setter therefore has to end here.
    m_Content.SetAlpha(m_Alpha * m_Fade / kAlphaOpaque);
}

void CButton::OnShowState(ButtonState state) {
    m_Content.SetCell(GetStateCell(state));
    SetSpriteOffset({0, 0});
    SetSrcRect(MakeRect(GetSizeValue()));
    // Undoes whatever fade a transition left behind.
    SetFade(kAlphaOpaque);
}

void CButton::UpdateState() {
    if (m_bPending && OnUpdateState(m_State)) ShowState();
}

void CButton::ShowState() {
    // The flag makes this harmless to repeat: a state is shown once for each time it was made
    // pending.
    if (m_bPending) OnShowState(m_State);
    m_bPending = false;
}

void CButton::Notify(ButtonState state, ButtonState oldState) {
    using enum ButtonState;
    // Entering or leaving `Disabled` is not reported, even when the button was pressed.
    if (!m_pListener || state == Disabled || oldState == Disabled) return;
    // Normal to Pressed is a down, Pressed to Hover an up and not an over, and Hover to Normal is
    // not reported.
    if (IsPressedState(state) && !IsPressedState(oldState)) {
        m_pListener->OnButtonDown(this);
    } else if (IsPressedState(oldState) && !IsPressedState(state)) {
        m_pListener->OnButtonUp(this);
    } else if ((oldState == Normal && state == Hover) || (oldState == Pressed && state == PressedHover)) {
        m_pListener->OnButtonOver(this);
    }
}

bool CButton::_IsInRange(ButtonState state) {
    return state >= ButtonState::Normal && state <= ButtonState::Disabled;
}

void CButton::_ChangeState(ButtonState state) {
    const ButtonState oldState = m_State;
    BeginState(state);
    Notify(state, oldState);
}

bool CButton::_AcceptMouse(POINT mouse) {
    m_Mouse = mouse;
    return m_State != ButtonState::Disabled && IsTimerClear();
}

void CButton::_SetUp(Grid grid) {
    m_Content.SetGrid(grid);
    // The fade is still 0 from `Reset`, so the content gets 0 here and becomes opaque only with
    // `SetFade` below.
    SetAlpha(kAlphaOpaque);
    SetSpriteOffset({0, 0});
    SetFade(kAlphaOpaque);
    // By default a state shows the first cell of the row with its own number, so state 2 takes
    // column 0 of row 2.
    for (int row = 0; row < kButtonStateCount; ++row) SetStateCell(static_cast<ButtonState>(row), {0, row});
    SetStateSilently(ButtonState::Normal);
    m_Content.GetSurface()->SetColorKeyEnabled(true);
}

void CToggleButton::UpdateMouse(POINT mouse, bool click) {
    using enum ButtonState;
    if (!_AcceptMouse(mouse)) return;
    const bool hit = _IsUnderMouse();
    // A click on the button flips it and anything else keeps it: pressed and clicked becomes
    // Hover, released and clicked becomes PressedHover. Each call with `click` set flips it again,
    // so the caller must pass a click only once.
    const bool on = IsPressed() != (hit && click);
    const ButtonState wanted = on ? (hit ? PressedHover : Pressed) : (hit ? Hover : Normal);
    if (wanted != GetState()) _ChangeState(wanted);
}

// Runs `change` between two looks at the state and starts the countdown if a press began in
// between. Any other valid change cancels a countdown that is still running.
template <class Change>
void CCountdownButton::_ArmIfPressBegins(ButtonState state, Change change) {
    if (!_IsInRange(state)) return;
    const bool wasPressed = IsPressed();
    change();
    // The state is read again and not taken from the argument, because `change` can call the
    // listener, which may have changed it once more.
    m_bPressPending = !wasPressed && IsPressed();
    m_Countdown = m_bPressPending ? m_Delay : 0;
    if (m_bPressPending) _OnPressBegan();
}

void CCountdownButton::SetStateSilently(ButtonState state) {
    _ArmIfPressBegins(state, [&] { CButton::SetStateSilently(state); });
}

void CCountdownButton::SetState(ButtonState state) {
    _ArmIfPressBegins(state, [&] { CButton::SetState(state); });
}

void CCountdownButton::BeginState(ButtonState state) {
    _ArmIfPressBegins(state, [&] { CButton::BeginState(state); });
}

void CCountdownButton::Update() {
    if (m_Countdown > 0) --m_Countdown;
    // With a delay of 3 the third `Update` after the press gets here with 0.
    // `_PrepareToSpringBack` is asked only then and can put the return off, in which case the next
    // `Update` asks again.
    if (m_Countdown <= 0 && m_bPressPending && _PrepareToSpringBack()) {
        // Uses the last stored mouse position, and tells the listener that the button went up.
        SetState(_IsUnderMouse() ? ButtonState::Hover : ButtonState::Normal);
        m_bPressPending = false;
    }
    CButton::Update();
}

void CDelayButton::Draw(ISurface* target, const RECT& area) {
    CCountdownButton::Draw(target, area);
    m_bDrawnSincePress = true;
}

bool CDelayButton::_PrepareToSpringBack() {
    // Until the button has been drawn the return is refused, and each refusal asks for the drawing
    // it waits for.
    if (!m_bDrawnSincePress) Invalidate();
    return m_bDrawnSincePress;
}

}  // namespace miravune
