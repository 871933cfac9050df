#pragma once

#include "game/widgets/linked_sprite.h"
#include "graphics/draw/button.h"
#include "platform/util/tween.h"

namespace miravune {

class CGameApp;

// A button that cross-fades to its hover picture and back. Its picture is one column of five cells, and
// both pressed states show the third. Application thread only.
template <class Button>
class CFadingButton : public Button {
public:
    CFadingButton();

    bool Create(ISurface* surface, int columns, int rows) override;
    bool Load(const std::string& path, int columns, int rows, int bitCount = 0, bool withDC = false) override;
    // Loads the usual column of five cells and puts the button in its place.
    bool LoadAt(const std::string& path, POINT position);
    void Reset() override;

    void Update() override;
    void Draw(ISurface* target, const RECT& area) override;
    void Invalidate() override;
    void Refresh() override;
    void SetPosition(POINT topLeft) override;
    void SetAlpha(int alpha) override;

protected:
    void OnEnterState(ButtonState state, ButtonState oldState) override;
    bool OnUpdateState(ButtonState state) override;
    void OnShowState(ButtonState state) override;

private:
    bool _AssignCells(bool hasPicture);
    void _PlaceFadeImage();
    void _EndFade();

    bool m_Fading = false;
    CLinearTween m_FadeTween;  // At its start without the cursor, at its end under it.
    CLinkedButton m_FadeImage;
};

extern template class CFadingButton<CDelayButton>;
extern template class CFadingButton<CButton>;
extern template class CFadingButton<CToggleButton>;

// Springs back six frames after a press, which is its click.
class CGameButton : public CFadingButton<CDelayButton> {
public:
    CGameButton() { SetDelay(6); }
};

// Stays pressed until its owner lets it go.
using CGameButton2 = CFadingButton<CButton>;

// Switches on and off.
using CGameButton3 = CFadingButton<CToggleButton>;

// Gives buttons the game's two sounds: one when the cursor arrives, one at the press.
class CGameButtonListener : public IButtonListener {
public:
    explicit CGameButtonListener(CGameApp& app) : m_App(app) {}

    void OnButtonDown(CButton* button) override;
    void OnButtonOver(CButton* button) override;

private:
    CGameApp& m_App;
};

}  // namespace miravune
