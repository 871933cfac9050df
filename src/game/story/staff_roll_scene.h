#pragma once

#include <array>
#include <deque>
#include <functional>

#include "game/app/game_scene.h"
#include "game/stage/noise_layer.h"
#include "graphics/draw/color_box.h"
#include "platform/util/random.h"

namespace miravune {

class CAdvScene;

// The sub-scene of the credits, shown as an old film: a countdown, then cards over changing pictures. Once
// it has been seen, cancel leaves it.
class CStaffRollScene : public CLayerScene {
public:
    explicit CStaffRollScene(CAdvScene& scene);
    // However it ends, it counts as seen.
    ~CStaffRollScene() override;

    int Initialize() override;
    int Update() override;

    // Cuts to one of the pictures, without the usual cross-fade.
    void _CutToPicture(int picture);
    void _ReleasePictures();
    void StartCreditFadeOut() { m_CreditFade = CreditFade::Out; }
    bool IsCreditFading() const { return m_CreditFade != CreditFade::Idle; }
    bool IsPictureFading() const { return m_bPictureFading; }

private:
    enum class CreditFade { Idle, In, Out };

    // The roll is a queue of steps, of which the first runs once a frame until it returns true.
    void _Until(std::function<bool()> step);
    void _Once(std::function<void()> action);
    void _Delay(int frames);

    void _BeginTitle();
    void _EndTitle();
    void _BeginRoll();
    void _Leave(int fadeFrames);

    CSprite& _TurnPicture();
    void _FillPicture(COLORREF color);
    void _FadeToPicture(int picture);
    void _StepPictureFade();
    void _ShowCredit(int card);
    void _StepCreditFade();
    void _Jitter();

    CAdvScene& m_Scene;
    std::deque<std::function<bool()>> m_Steps;
    CRandomMT m_Random;

    CNoiseLayer m_Noise;
    CSprite m_FilmFrame;
    CColorBox m_Background;
    CSprite m_Title;
    std::array<CSprite, 3> m_TitleParts;
    std::array<CSprite, 2> m_Pictures;
    size_t m_CurrentPicture = 0;
    bool m_bPictureFading = false;
    CSprite m_Credit;
    CreditFade m_CreditFade = CreditFade::Idle;
    CSprite m_Cover;
};

}  // namespace miravune
