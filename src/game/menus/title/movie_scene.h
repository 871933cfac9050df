#pragma once

#include <memory>

#include "game/app/game_scene.h"

namespace miravune {

class CDirectDrawPrimarySurface;
class CDirectShowMovie;

// Plays the opening movie over the whole window, past the back buffer. It returns at once if it cannot copy
// the movie or reach the window; otherwise it has no end of its own, and whoever asks for it also asks for
// the scene after it.
class CMovieScene final : public CGameScene {
public:
    explicit CMovieScene(CGameApp& app);
    ~CMovieScene() override;

    int Initialize() override;
    int Draw() override;

private:
    bool _CopyMovie();

    const bool m_bMadeDirectDraw;
    bool m_bMadeCopy = false;
    std::unique_ptr<CDirectShowMovie> m_pMovie;
    std::unique_ptr<CDirectDrawPrimarySurface> m_pPrimary;
};

}  // namespace miravune
