/*
 * Adds a cross-fade between the idle and hover looks to several kinds of button, and plays their
 * sounds. OnEnterState decides whether a change of state fades, OnUpdateState moves the fade by
 * one frame and reports when it is over, and OnShowState ends it. While m_Fading is set,
 * m_FadeImage is drawn in place of the button, so position and alpha have to reach both.
 */
#include "game/widgets/game_button.h"

#include "effects/progress.h"
#include "game/app/game_app.h"

namespace miravune {
namespace {

constexpr int kFadeFrames = 12;

bool IsHovered(ButtonState state) {
    return state == ButtonState::Hover || state == ButtonState::PressedHover;
}

// The same state with the cursor gone, or come.
ButtonState WithOtherHover(ButtonState state) {
    // Relies on the order of the enumerators: within the idle pair and within the pressed pair,
    // the values differ only in the lowest bit.
    return static_cast<ButtonState>(static_cast<int>(state) ^ 1);
}

}  // namespace

template <class Button>
CFadingButton<Button>::CFadingButton() {
    m_FadeTween.Set(0, kFullProgress, kFadeFrames);
}

template <class Button>
bool CFadingButton<Button>::Create(ISurface* surface, int columns, int rows) {
    return _AssignCells(Button::Create(surface, columns, rows));
}

template <class Button>
bool CFadingButton<Button>::Load(const std::string& path, int columns, int rows, int bitCount, bool withDC) {
    return _AssignCells(Button::Load(path, columns, rows, bitCount, withDC));
}

template <class Button>
bool CFadingButton<Button>::LoadAt(const std::string& path, POINT position) {
    const bool loaded = Load(path, 1, kButtonStateCount);
    SetPosition(position);
    return loaded;
}

template <class Button>
bool CFadingButton<Button>::_AssignCells(bool hasPicture) {
    // Cells are column and row, so PressedHover shows {0, 2}, the same as Pressed, and the fourth
    // cell of the picture stays unused.
    this->SetStateCell(ButtonState::PressedHover, {0, static_cast<int>(ButtonState::Pressed)});
    return hasPicture;
}

template <class Button>
void CFadingButton<Button>::Reset() {
    _EndFade();
    Button::Reset();
}

template <class Button>
void CFadingButton<Button>::Update() {
    Button::Update();
    m_FadeImage.Update();
}

template <class Button>
void CFadingButton<Button>::Draw(ISurface* target, const RECT& area) {
    if (m_Fading) {
        m_FadeImage.Draw(target, area);
    } else {
        Button::Draw(target, area);
    }
}

template <class Button>
void CFadingButton<Button>::Invalidate() {
    Button::Invalidate();
    m_FadeImage.Invalidate();
}

template <class Button>
void CFadingButton<Button>::Refresh() {
    Button::Refresh();
    m_FadeImage.Refresh();
}

template <class Button>
void CFadingButton<Button>::SetPosition(POINT topLeft) {
    Button::SetPosition(topLeft);
    if (m_Fading) _PlaceFadeImage();
}

template <class Button>
void CFadingButton<Button>::SetAlpha(int alpha) {
    Button::SetAlpha(alpha);
    if (m_Fading) m_FadeImage.SetAlpha(this->GetAlpha());
}

template <class Button>
void CFadingButton<Button>::_PlaceFadeImage() {
    m_FadeImage.SetPosition(this->GetPositionValue());
    // The work surfaces take their size from the fade image's rectangle, so its surface, grid and
    // position must be set before.
    m_FadeImage.CreateWorkSurfaces(0, 0);
}

template <class Button>
void CFadingButton<Button>::OnEnterState(ButtonState state, ButtonState oldState) {
    // Disabled does not fade; OnUpdateState reports it complete at once.
    if (state == ButtonState::Disabled) return;
    // Only a change of hover fades. A press, such as Hover to PressedHover, switches at once.
    m_Fading = oldState == WithOtherHover(state);
    if (!m_Fading) {
        // Puts the tween at the end that fits the cursor, so that the next fade starts from the
        // right side.
        m_FadeTween.SetPos(IsHovered(state) ? kFadeFrames : 0);
        return;
    }
    // The tween goes on from where it stands, so an interrupted fade runs back the way it came.
    const CCellSprite& sprite = this->GetSprite();
    // Must come before _PlaceFadeImage: setting a surface unlinks the image, and that releases its
    // work surfaces.
    m_FadeImage.SetSurface(sprite.GetSurface());
    m_FadeImage.SetGrid(sprite.GetGrid());
    m_FadeImage.SetCell(this->GetStateCell(state));
    m_FadeImage.SetAlpha(this->GetAlpha());
    _PlaceFadeImage();
}

template <class Button>
bool CFadingButton<Button>::OnUpdateState(ButtonState state) {
    if (!m_Fading || state == ButtonState::Disabled) return true;
    const bool forward = IsHovered(state);
    if (forward) {
        m_FadeTween.Next();
    } else {
        m_FadeTween.Prev();
    }
    const int value = m_FadeTween.GetValue();
    // The progress runs from the button's own sprite towards the new state's cell, so it has to
    // rise in both directions. If the cursor leaves after 4 of the 12 frames, the tween steps back
    // to 3, a quarter of the way, and the progress is three quarters; three frames later the fade
    // is over.
    m_FadeImage.Link(&this->GetSprite(), forward ? value : kFullProgress - value);
    Invalidate();
    return forward ? m_FadeTween.IsAtEnd() : m_FadeTween.IsAtStart();
}

template <class Button>
void CFadingButton<Button>::OnShowState(ButtonState state) {
    _EndFade();
    Button::OnShowState(state);
}

template <class Button>
void CFadingButton<Button>::_EndFade() {
    m_Fading = false;
    // Releasing a cell sprite would leave it holding the button's surface.
    m_FadeImage.SetSurface(nullptr);
}

// The member templates are defined in this file, so a further kind of button needs a line here and
// an extern one in the header.
template class CFadingButton<CDelayButton>;
template class CFadingButton<CButton>;
template class CFadingButton<CToggleButton>;

void CGameButtonListener::OnButtonDown(CButton*) { m_App.PlayClickSound(); }

void CGameButtonListener::OnButtonOver(CButton*) { m_App.PlayHoverSound(); }

}  // namespace miravune
