/*
 * Plays the credits as a queue of small steps: a title wiped in once for each of its parts, then
 * cards that fade in and out over changing pictures, then a closing cover and the change to the
 * flow chart. Update runs the front step once a frame and drops it when it returns true; the fades
 * advance beside it, and waiting steps poll their flags. Initialize queues only the title, whose
 * last step queues the roll. Two picture sprites take turns in front, so a new picture can fade in
 * over the old one.
 */
#include "game/story/staff_roll_scene.h"

#include <algorithm>

#include "effects/effect_mode.h"
#include "effects/progress.h"
#include "effects/rule_image.h"
#include "game/app/game_app.h"
#include "game/story/adv_scene.h"
#include "game/story/sound_channels.h"
#include "game/widgets/picture_names.h"
#include "game/widgets/sprite_pictures.h"

namespace miravune {
namespace {

struct Card {
    POINT position;
    int holdFrames;
    bool newPicture;  // The next picture fades in before the card.
};

// A card's index also numbers its credit image, while pictures are numbered by counting the true
// flags. Cards 0 and 1 share picture 0, card 2 brings picture 1 and card 3 picture 2, so a changed
// flag or an inserted card renumbers what follows.
constexpr Card kCards[] = {
    {{152, 224}, 200, true},  {{320, 272}, 200, false}, {{200, 288}, 350, true},  {{176, 288}, 350, true},
    {{264, 288}, 350, true},  {{264, 288}, 350, true},  {{264, 272}, 200, true},  {{184, 288}, 260, true},
    {{56, 288}, 260, false},  {{192, 288}, 260, true},  {{168, 288}, 260, false}, {{208, 288}, 260, true},
    {{200, 144}, 260, false}, {{16, 208}, 260, false},  {{224, 288}, 260, true},  {{224, 248}, 260, false},
    {{200, 248}, 260, true},  {{160, 288}, 260, false}, {{160, 288}, 260, true},  {{104, 288}, 260, false},
    {{224, 288}, 260, true},  {{160, 288}, 260, false}, {{200, 288}, 260, true},  {{216, 288}, 350, false},
    {{344, 272}, 350, true},
};

enum Depth {
    kBackgroundZ = -700,
    kOldPictureZ = -501,
    kNewPictureZ = -500,
    kTitleZ = -350,  // its parts lie just above it
    kNoiseZ = -300,
    kFilmFrameZ = -100,
    kCreditZ = 0,
};

constexpr COLORREF kFilmGrey = RGB(0x32, 0x32, 0x32);
constexpr POINT kTitlePosition{252, 152};
constexpr POINT kTitlePartPosition{376, 272};
constexpr int kTitleRuleLevel = 10;
constexpr int kSongNumber = 12;

// Steps a frame.
constexpr int kWipeStep = 17;
constexpr int kPictureFadeStep = 4;
constexpr int kCreditFadeStep = 8;
constexpr int kCoverFadeStep = 2;

constexpr int kPauseFrames = 10;
constexpr int kFirstPauseFrames = 20;
constexpr int kSkipFadeFrames = 20;
constexpr int kEndingFadeMilliseconds = 1500;
constexpr int kLeavingFadeMilliseconds = 500;

// True once the sprite is opaque, or gone.
bool StepAlpha(CSprite& sprite, int step) {
    // The clamp lets the exact test below succeed for any step size: alpha 4 with step -8 gives
    // -4, is held at 0, and the result is true.
    sprite.SetAlpha(std::clamp(sprite.GetAlpha() + step, 0, kAlphaOpaque));
    return sprite.GetAlpha() == (step > 0 ? kAlphaOpaque : 0);
}

}  // namespace

CStaffRollScene::CStaffRollScene(CAdvScene& scene) : CLayerScene(scene.GetApp()), m_Scene(scene) {}

CStaffRollScene::~CStaffRollScene() {
    // Update reads this flag before it honours cancel, so setting it here and not at the start
    // keeps cancel from cutting a first showing short.
    m_App.Config(ConfigItem::StaffRollSeen) = 1;
    m_App.m_Bgm[0].FadeOutStop(kLeavingFadeMilliseconds);
}

int CStaffRollScene::Initialize() {
    if (m_FilmFrame.Load("obj\\K_002_000.bmp")) m_FilmFrame.GetSurface()->SetColorKeyEnabled(true);
    m_Noise.Start();
    ShowFilled(m_Cover, m_App.GetClientSize(), 0);
    m_Cover.SetAlpha(0);

    m_Layer.Add(&m_Pictures[0], kNewPictureZ);
    m_Layer.Add(&m_Pictures[1], kOldPictureZ);
    m_Layer.Add(&m_Noise, kNoiseZ);
    m_Layer.Add(&m_FilmFrame, kFilmFrameZ);
    m_Layer.Add(&m_Credit, kCreditZ);
    m_Layer.AddOnTop(&m_Cover);
    _BeginTitle();
    return 0;
}

int CStaffRollScene::Update() {
    if (m_App.Config(ConfigItem::StaffRollSeen) != 0 && m_App.IsCancelPushed()) {
        _Leave(kSkipFadeFrames);
        return 0;
    }
    // A step may queue more steps while it runs: push_back on a deque keeps references to its
    // elements valid, so the running function stays intact until pop_front. Steps come before the
    // fades, so a fade begun here moves in the same frame.
    if (!m_Steps.empty() && m_Steps.front()()) m_Steps.pop_front();
    _StepPictureFade();
    _StepCreditFade();
    _Jitter();
    m_Layer.Update();
    return 0;
}

void CStaffRollScene::_Until(std::function<bool()> step) { m_Steps.push_back(std::move(step)); }

void CStaffRollScene::_Once(std::function<void()> action) {
    _Until([action = std::move(action)] {
        action();
        return true;
    });
}

// Setting the delay takes a frame of its own.
void CStaffRollScene::_Delay(int frames) {
    // With 10 frames this returns false ten times and true on the eleventh call. The count lives
    // in the lambda's own copy, hence mutable.
    _Until([frames]() mutable { return frames-- == 0; });
}

void CStaffRollScene::_BeginTitle() {
    m_Background.SetRect(MakeRect(m_App.GetClientSize()));
    m_Background.SetColor(kFilmGrey);
    m_Layer.Add(&m_Background, kBackgroundZ);
    m_Title.Load("obj\\k_004_004.bmp");
    m_Title.SetAlpha(0);
    m_Layer.Add(&m_Title, kTitleZ);
    g_EffectRuleImage.Load("obj\\k_004_003.bmp");
    g_EffectRuleImage.SetLevel(kTitleRuleLevel);

    for (int part = 0; part < std::ssize(m_TitleParts); ++part) {
        m_TitleParts[part].Load(NumberedPicture("obj\\k_004_", part));
        m_TitleParts[part].SetAlpha(0);
        m_Layer.Add(&m_TitleParts[part], kTitleZ + 1 + part);

        _Once([this, part] {
            for (CSprite& other : m_TitleParts) other.SetAlpha(0);
            m_TitleParts[part].SetAlpha(kAlphaOpaque);
            m_Title.SetAlpha(kAlphaOpaque);
            m_Title.SetBlendMode(EffectMode::Rule, 0);
        });
        // Without min, a full progress that is no multiple of the step would be jumped over, and
        // this step would never end.
        _Until([this, progress = 0]() mutable {
            progress = std::min(progress + kWipeStep, kFullProgress);
            m_Title.SetBlendMode(EffectMode::Rule, progress);
            return progress == kFullProgress;
        });
        _Delay(kPauseFrames);
    }
    _Once([this] {
        _EndTitle();
        _BeginRoll();
    });
}

void CStaffRollScene::_EndTitle() {
    m_Layer.Remove(&m_Background);
    m_Title.Release();
    for (CSprite& part : m_TitleParts) part.Release();
    g_EffectRuleImage.Release();
    // The grey must stay, or this frame would have nothing under its grain.
    _FillPicture(kFilmGrey);
}

void CStaffRollScene::_BeginRoll() {
    m_App.Config(ConfigItem::MusicHeard + kSongNumber) = 1;
    CFadeSound& music = m_App.m_Bgm[0];
    music.Open("bgm\\m13.ogg");
    music.SetVolumeScale(PercentToScale(m_App.Config(ConfigItem::MusicVolume)));
    music.Play(true, 0);

    // For each card the order is picture, pause, credit in, hold, credit out. Each fade is waited
    // for before the next begins, so the sprites are not turned while a picture is still fading
    // in.
    for (int card = 0, picture = 0; card < std::ssize(kCards); ++card) {
        if (kCards[card].newPicture) {
            _Once([this, next = picture++] { _FadeToPicture(next); });
            _Until([this] { return !IsPictureFading(); });
        }
        _Delay(card == 0 ? kFirstPauseFrames : kPauseFrames);
        _Once([this, card] { _ShowCredit(card); });
        _Until([this] { return !IsCreditFading(); });
        _Delay(kCards[card].holdFrames);
        _Once([this] { StartCreditFadeOut(); });
        _Until([this] { return !IsCreditFading(); });
    }
    // Alpha is 0 only on the first run of this step, so the music is told to fade once; by the
    // next run StepAlpha has raised it to 2.
    _Until([this] {
        if (m_Cover.GetAlpha() == 0) m_App.m_Bgm[0].FadeOutStop(kEndingFadeMilliseconds);
        return StepAlpha(m_Cover, kCoverFadeStep);
    });
    _Once([this] { _Leave(kGameFadeFrames); });
}

void CStaffRollScene::_Leave(int fadeFrames) {
    m_Scene.ChangeSubScene(AdvSubSceneId::FlowChart);
    m_App.Fade(fadeFrames);
}

// The other of the two sprites comes to the front, to take the next picture.
CSprite& CStaffRollScene::_TurnPicture() {
    m_Layer.SetZ(&m_Pictures[m_CurrentPicture], kOldPictureZ);
    m_CurrentPicture ^= 1;
    m_Layer.SetZ(&m_Pictures[m_CurrentPicture], kNewPictureZ);
    return m_Pictures[m_CurrentPicture];
}

void CStaffRollScene::_ReleasePictures() {
    for (CSprite& picture : m_Pictures) picture.Release();
    m_bPictureFading = false;
}

// The filled sprite ends up in front. The next _FadeToPicture sends it to the back, where it stays
// visible under the incoming picture.
void CStaffRollScene::_FillPicture(COLORREF color) {
    _ReleasePictures();
    ShowFilled(_TurnPicture(), m_App.GetClientSize(), color);
}

void CStaffRollScene::_CutToPicture(int picture) {
    _ReleasePictures();
    _TurnPicture().Load(NumberedPicture("obj\\K_000_", picture));
}

void CStaffRollScene::_FadeToPicture(int picture) {
    // The turn comes first, as it yields the sprite that is not on show. The old picture stays
    // loaded behind it and shows through until _StepPictureFade finds the new one opaque and
    // releases it.
    CSprite& next = _TurnPicture();
    next.Load(NumberedPicture("obj\\K_000_", picture));
    next.SetAlpha(0);
    m_bPictureFading = true;
}

void CStaffRollScene::_StepPictureFade() {
    if (!m_bPictureFading || !StepAlpha(m_Pictures[m_CurrentPicture], kPictureFadeStep)) return;
    m_Pictures[m_CurrentPicture ^ 1].Release();
    m_bPictureFading = false;
}

void CStaffRollScene::_ShowCredit(int card) {
    LoadAt(m_Credit, NumberedPicture("obj\\K_001_", card), kCards[card].position);
    m_Credit.SetAlpha(0);
    m_CreditFade = CreditFade::In;
}

void CStaffRollScene::_StepCreditFade() {
    if (IsCreditFading() &&
        StepAlpha(m_Credit, m_CreditFade == CreditFade::In ? kCreditFadeStep : -kCreditFadeStep)) {
        m_CreditFade = CreditFade::Idle;
    }
}

void CStaffRollScene::_Jitter() {
    // One offset for pictures and title makes them shake as one image, while credit, grain and
    // film frame are left out. Positions are set from fixed bases, so offsets do not add up over
    // the frames.
    const POINT offset = m_Scene.m_FilmJitter.Next(m_Random);
    for (CSprite& picture : m_Pictures) picture.SetPosition(offset);
    m_Title.SetPosition(kTitlePosition + offset);
    for (CSprite& part : m_TitleParts) part.SetPosition(kTitlePartPosition + offset);
}

}  // namespace miravune
