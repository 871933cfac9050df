// The game object's modal questions.

#include "game/app/game_app.h"
#include "game/widgets/confirm_dialog.h"
#include "game/widgets/sprite_pictures.h"
#include "graphics/display/gdi_screen.h"

namespace miravune {
namespace {

constexpr int kDialogFadeFrames = 12;

}  // namespace

bool CGameApp::DoConfirmDialog() { return _Confirm(ConfirmQuestion::BackToTitle); }

bool CGameApp::DoConfirmDialog2() { return _Confirm(ConfirmQuestion::Quit); }

// Runs its own frames until the dialog has closed; the scene beneath is not updated meanwhile. If
// the game ends first, any answer but Yes counts as no.
bool CGameApp::_Confirm(ConfirmQuestion question) {
    if (Config(ConfigItem::Confirmations) == 0) return true;

    CConfirmDialog dialog(*this);
    if (!dialog.Create(question)) return AskWithMessageBox(GetHWnd(), question);
    dialog.Open();

    CSprite backdrop;
    // The draw surface still holds the scene here; once the layer has drawn, it holds the dialog
    // too.
    ShowDimmed(backdrop, *m_Transition.GetDrawSurface());
    CLayerManager layer;
    layer.AddOnTop(&backdrop);
    layer.AddOnTop(&dialog);
    Fade(kDialogFadeFrames);
    layer.Invalidate();

    // A continue still reaches WaitNextFrame, so skipped and background frames are paced as well.
    for (CFrameRateSkip frameRate(m_FrameRate.GetFps()); IsActive(); frameRate.WaitNextFrame()) {
        if (!_BeginFrame()) continue;
        frameRate.Start();
        layer.Update();
        m_Transition.Step();
        // An answered dialog is first told to close, and the loop goes on until its animation has
        // ended. Both tests precede the skip, so a skipped frame cannot put off the end.
        if (dialog.IsDone() && dialog.IsShown()) dialog.Close();
        if (dialog.IsDone() && !dialog.IsAnimating()) break;
        if (frameRate.IsSkipFrame()) continue;

        layer.DrawDirty(m_Transition.GetDrawSurface());
        m_Transition.Draw();
        if (m_pScreen->Update() != PresentResult::Presented) {
            // The display change has wiped the picture behind the dialog, so the scene draws it again.
            m_pSceneManager->Refresh();
            m_pSceneManager->Invalidate();
            m_pSceneManager->Draw();
            layer.Refresh();
            ShowDimmed(backdrop, *m_Transition.GetDrawSurface());
            layer.Invalidate();
        }
    }

    Fade(kDialogFadeFrames);
    // The dialog is still on the surface, so the scene has to repaint all of it.
    m_pSceneManager->Invalidate();
    return dialog.GetAnswer() == ConfirmAnswer::Yes;
}

}  // namespace miravune
