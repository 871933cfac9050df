/*
 * Brings in the edition's logo and strip over a moving overlay, then blinks the prompt until
 * decide is pushed. An outer phase waits out the incoming transition, pauses and fades the logo
 * in; the inner blink steps run only in the last phase. Both count down in the same frame counter,
 * which works because the blink sets it anew before each use.
 */
#include "game/menus/title/start_scene.h"

#include <algorithm>

#include "effects/rule_image.h"
#include "game/app/game_app.h"
#include "game/menus/title/edition_pictures.h"

namespace miravune {
namespace {

constexpr int kWaitFrames = 10;
constexpr int kLogoFadeFrames = 60;

constexpr int kBlinkStep = 12;
constexpr int kLitFrames = 60;
constexpr int kDarkFrames = 30;

constexpr int kWipeFrames = 30;
constexpr int kWipeSoftness = 140;

}  // namespace

int CStartScene::Initialize() {
    g_TransitionRuleImage.Load("effect\\effect03.bmp");
    AddOverlay(kAlphaOpaque, OverlayMotion::Moving);
    AddPicture(m_Logo, GetEditionLogo(), kEditionLogoPosition);
    AddPicture(m_Strip, GetEditionStrip(), kEditionStripPosition);
    AddPicture(m_Prompt, "obj\\c_001_002.bmp", {272, 512});
    for (CSprite* sprite : {&m_Logo, &m_Strip, &m_Prompt}) sprite->SetAlpha(0);
    return 0;
}

int CStartScene::Update() {
    // Before the prompt phase, decide or cancel jumps to the finished picture. The push that does
    // so cannot also leave the scene, because _Advance is not run in this Update.
    if (m_Phase != Phase::Prompting && (m_App.IsDecidePushed() || m_App.IsCancelPushed())) {
        m_App.m_Transition._End();
        _ShowLogo();
        m_Phase = Phase::Prompting;
    } else {
        _Advance();
    }
    m_Layer.Update();
    return 0;
}

void CStartScene::_Advance() {
    const bool fading = m_App.m_Transition.IsActive();
    switch (m_Phase) {
        case Phase::Arriving:
            // Set again in each frame of the transition, so the full 10 frames of waiting are
            // counted from its end.
            m_FramesLeft = kWaitFrames;
            if (!fading) m_Phase = Phase::Waiting;
            break;
        case Phase::Waiting:
            if (--m_FramesLeft <= 0) m_Phase = Phase::BeginLogo;
            break;
        case Phase::BeginLogo:
            // The fade starts before the logo is made opaque, so its old picture is the one
            // without the logo.
            m_App.Fade(kLogoFadeFrames);
            _ShowLogo();
            m_Phase = Phase::LogoFading;
            break;
        case Phase::LogoFading:
            if (!fading) m_Phase = Phase::Prompting;
            break;
        case Phase::Prompting: m_App.IsDecidePushed() ? _Leave() : _Blink(); break;
    }
}

void CStartScene::_ShowLogo() {
    m_Logo.SetAlpha(kAlphaOpaque);
    m_Strip.SetAlpha(kAlphaOpaque);
}

void CStartScene::_Blink() {
    switch (m_Blink) {
        case Blink::Begin: m_Blink = Blink::Rising; break;
        case Blink::Rising:
            // The clamp lets the opacity land exactly on its limit, which the equality test below
            // needs, even where the limit is no multiple of 12.
            m_PromptOpacity = std::min(m_PromptOpacity + kBlinkStep, kAlphaOpaque);
            if (m_PromptOpacity == kAlphaOpaque) m_Blink = Blink::Risen;
            break;
        case Blink::Risen:
            m_FramesLeft = kLitFrames;
            m_Blink = Blink::Lit;
            break;
        case Blink::Lit:
            if (--m_FramesLeft <= 0) m_Blink = Blink::Falling;
            break;
        case Blink::Falling:
            m_PromptOpacity = std::max(m_PromptOpacity - kBlinkStep, 0);
            if (m_PromptOpacity == 0) m_Blink = Blink::Fallen;
            break;
        case Blink::Fallen:
            m_FramesLeft = kDarkFrames;
            m_Blink = Blink::Dark;
            break;
        case Blink::Dark:
            if (--m_FramesLeft <= 0) m_Blink = Blink::Begin;
            break;
    }
    m_Prompt.SetAlpha(m_PromptOpacity);
}

void CStartScene::_Leave() {
    // The prompt may be at any stage of its blink, even invisible, so it is made opaque before the
    // wipe.
    m_Prompt.SetAlpha(kAlphaOpaque);
    m_App.m_pSceneManager->RequestChange(SceneId::Title);
    // The rule image was loaded in Initialize; its level is set before the transition that uses it
    // starts.
    g_TransitionRuleImage.SetLevel(kWipeSoftness);
    m_App.m_Transition.Start(TransitionMode::Rule, kWipeFrames);
}

}  // namespace miravune
