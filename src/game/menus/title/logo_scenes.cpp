/*
 * Runs two logo scenes as small state machines that advance with each Update and end by asking the
 * scene manager to return to the caller. The first changes the opacity of its own sprite over a
 * black box; the second leaves the fading to the app's transition and waits until that is idle.
 */
#include "game/menus/title/logo_scenes.h"

#include "game/app/game_app.h"

namespace miravune {
namespace {

constexpr int kFadeInFramesA = 40;
constexpr int kHoldFramesA = 290;
constexpr int kFadeOutFramesA = 30;
constexpr int kPauseFramesA = 20;

constexpr int kFadeFramesB = 40;
constexpr int kHoldFramesB = 190;

bool IsSkipped(const CGameApp& app) { return app.IsDecidePushed() || app.IsCancelPushed(); }

}  // namespace

int CLogoAScene::Initialize() {
    m_Black.SetRect(MakeRect(m_App.GetClientSize()));
    m_Layer.AddOnTop(&m_Black);
    m_Logo.Load("obj\\a_000_000.bmp");
    m_Logo.SetAlpha(0);
    m_Layer.AddOnTop(&m_Logo);
    m_Opacity.Set(0, kAlphaOpaque, kFadeInFramesA);
    return 0;
}

int CLogoAScene::Update() {
    m_Layer.Update();
    switch (m_Phase) {
        case Phase::FadeIn: _Fade(Phase::Hold, kHoldFramesA); break;
        case Phase::Hold:
            if (const bool skipped = IsSkipped(m_App); skipped || --m_FramesLeft <= 0) {
                m_Opacity.Set(kAlphaOpaque, 0, kFadeOutFramesA);
                // Set before the call below, since _Fade may itself move the phase on.
                m_Phase = Phase::FadeOut;
                // A skip takes the first fade step in this same Update; a hold that runs out takes
                // it in the next.
                if (skipped) _Fade(Phase::Pause, kPauseFramesA);
            }
            break;
        case Phase::FadeOut: _Fade(Phase::Pause, kPauseFramesA); break;
        case Phase::Pause:
            // Counting down from 20, the twentieth pause frame switches to Done, and the return is
            // requested one Update later.
            if (--m_FramesLeft <= 0) m_Phase = Phase::Done;
            break;
        case Phase::Done: m_App.m_pSceneManager->RequestReturn(); break;
    }
    return 0;
}

// Steps the tween and copies its value to the sprite. Only when the tween is at its end does the
// next phase begin, with its own frame count.
void CLogoAScene::_Fade(Phase next, int nextFrames) {
    m_Opacity.Next();
    m_Logo.SetAlpha(m_Opacity.GetValue());
    if (!m_Opacity.IsAtEnd()) return;
    m_Phase = next;
    m_FramesLeft = nextFrames;
}

int CLogoBScene::Initialize() {
    m_App.ClearToBlack();
    m_App.Fade(kFadeFramesB);
    m_Logo.Load("obj\\b_000_000.bmp");
    m_Layer.AddOnTop(&m_Logo);
    return 0;
}

int CLogoBScene::Update() {
    // The hold takes a key only from its second frame.
    const bool held = m_Phase == Phase::Hold && m_FramesLeft < kHoldFramesB;
    // Changing the phase ahead of the switch lets the fade-out begin in this same Update.
    if (held && IsSkipped(m_App)) m_Phase = Phase::BeginFadeOut;

    switch (m_Phase) {
        case Phase::FadeIn:
            if (m_App.m_Transition.IsActive()) break;
            m_FramesLeft = kHoldFramesB;
            m_Phase = Phase::Hold;
            break;
        case Phase::Hold:
            if (--m_FramesLeft <= 0) m_Phase = Phase::BeginFadeOut;
            break;
        case Phase::BeginFadeOut:
            // The fade first, so that it keeps the logo as its old picture.
            m_App.Fade(kFadeFramesB);
            // With the logo transparent and the screen cleared, black is what the transition fades
            // to.
            m_Logo.SetAlpha(0);
            m_App.ClearToBlack();
            m_Phase = Phase::FadeOut;
            break;
        case Phase::FadeOut:
            if (!m_App.m_Transition.IsActive()) m_App.m_pSceneManager->RequestReturn();
            break;
    }
    m_Layer.Update();
    return 0;
}

}  // namespace miravune
