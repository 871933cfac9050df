/*
 * Moves the stored day on by one, shows its number over a rippling card, then covers the picture
 * in black and hands over to the flow chart. Initialize does the counting and loads the sprites;
 * Update takes one step of a small state machine and advances the ripple, and Draw lays the card
 * under the layer.
 */
#include "game/story/day_count_scene.h"

#include "game/app/game_app.h"
#include "game/stage/ripple.h"
#include "game/stage/stage.h"
#include "game/story/adv_scene.h"
#include "game/story/sound_channels.h"
#include "game/story/text_play_scene.h"
#include "game/widgets/picture_names.h"
#include "game/widgets/sprite_pictures.h"

namespace miravune {
namespace {

constexpr std::string_view kDigitStem = "obj\\j_000_";
constexpr int kSuffixPicture = 10;
constexpr POINT kNumberPositions[] = {{300, 274}, {346, 274}, {392, 274}};
constexpr POINT kRippleOffset{0, 20};

constexpr int kSoundFadeMilliseconds = 300;
constexpr int kNumberFadeFrames = 40;
constexpr int kHoldFrames = 300;
constexpr int kCoverFadeFrames = 30;
constexpr int kLeaveFadeFrames = 10;

void LoadDigit(CSprite& sprite, int digit) {
    // A value outside 0 to 9 loads nothing. Day 7 gives the digits 0 and 7, day 23 gives 2 and 3.
    if (digit >= 0 && digit <= 9) sprite.Load(NumberedPicture(kDigitStem, digit));
}

}  // namespace

CDayCountScene::CDayCountScene(CAdvScene& scene) : CLayerScene(scene.GetApp()), m_Scene(scene) {}

int CDayCountScene::Initialize() {
    m_Card.Load(m_App.Var(GameVariable::DayCardVariant) != 0 ? "bg\\bg09a.bmp" : "bg\\bg05a.bmp");
    ShowFilled(m_Cover, kScreenSize, 0);
    m_Cover.SetAlpha(0);

    int32_t& day = m_App.Var(GameVariable::Day);
    // The count is made in the live store, so running Initialize again would move the story on by
    // another day.
    day = WrappingSum(day, 1);
    LoadDigit(m_Number[0], day / 10);
    LoadDigit(m_Number[1], day % 10);
    m_Number[2].Load(NumberedPicture(kDigitStem, kSuffixPicture));
    for (size_t i = 0; i < m_Number.size(); ++i) {
        m_Number[i].SetPosition(kNumberPositions[i]);
        m_Layer.AddOnTop(&m_Number[i]);
    }
    _SetNumberAlpha(0);
    // Added after the digits so that it lies over them; its alpha stays 0 until FadeToBlack raises
    // it.
    m_Layer.AddOnTop(&m_Cover);

    m_Scene.m_pStage->ClearAll();
    m_Scene.m_pSoundChannels->FadeOutAll(kSoundFadeMilliseconds);
    InitRippleTable();
    return 0;
}

int CDayCountScene::Update() {
    _Step();
    m_Layer.Update();
    // The card is drawn anew under them every frame.
    m_Layer.Invalidate();
    ++m_RipplePhase;
    return 0;
}

int CDayCountScene::Draw() {
    ISurface* target = m_App.m_Transition.GetDrawSurface();
    RippleBlt(target, kRippleOffset, {}, m_Card.GetSurface(), kScreenRect, kScreenRect, kAlphaOpaque,
              m_RipplePhase);
    return CLayerScene::Draw();
}

void CDayCountScene::_Step() {
    // Only the hold can be cut short. The test stands ahead of the switch, so the cover is set up
    // in the same frame.
    if (m_Step == Step::Hold &&
        (m_App.IsDecidePushed() || m_App.IsCancelPushed() || m_Scene.m_pTextPlay->IsSkipping())) {
        m_Step = Step::Cover;
    }
    switch (m_Step) {
        case Step::Enter:
            // The number waits for the running transition to end, or part of its fade would be
            // lost in it.
            if (m_App.m_Transition.IsActive()) break;
            m_Fade.Set(0, kAlphaOpaque, kNumberFadeFrames);
            m_Step = Step::FadeInNumber;
            [[fallthrough]];
        case Step::FadeInNumber:
            m_Fade.Next();
            _SetNumberAlpha(m_Fade.GetValue());
            if (m_Fade.IsAtEnd()) m_Step = Step::Hold;
            break;
        case Step::Hold:
            if (++m_HoldFrames == kHoldFrames) m_Step = Step::Cover;
            break;
        case Step::Cover:
            // The number has finished with m_Fade by now, so the same tween serves the cover.
            m_Fade.Set(0, kAlphaOpaque, kCoverFadeFrames);
            m_Step = Step::FadeToBlack;
            break;
        case Step::FadeToBlack:
            m_Fade.Next();
            m_Cover.SetAlpha(m_Fade.GetValue());
            if (m_Fade.IsAtEnd()) _Leave();
            break;
    }
}

void CDayCountScene::_SetNumberAlpha(int alpha) {
    for (CSprite& sprite : m_Number) sprite.SetAlpha(alpha);
}

void CDayCountScene::_Leave() {
    // The black frame is presented before the change of sub-scene, so that the closing fade starts
    // from black.
    m_App.ClearToBlack();
    m_App.PresentFrame();
    m_Scene.ChangeSubScene(AdvSubSceneId::FlowChart);
    m_App.Fade(kLeaveFadeFrames);
}

}  // namespace miravune
