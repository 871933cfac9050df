#pragma once

#include <string>

#include "game/app/screen.h"
#include "graphics/draw/sprite.h"
#include "sound/movie/texture_movie.h"

namespace miravune {

class CGameApp;

// The movie background of the stage, or the still that stands for it when the player has asked for stills.
// It covers the screen, and all of it is drawn anew every frame. Application thread only.
class CMovieLayer : public IDrawableObject {
public:
    explicit CMovieLayer(CGameApp& app) : m_App(app) {}

    // The movie that is already open runs on from where it is, and only the still changes.
    bool Open(const std::string& movie, const std::string& still, bool loop);
    void Close();
    void Pause();
    void Resume();
    const std::string& GetMovieName() const { return m_MovieName; }
    bool IsLooping() const { return m_bLoop; }

    void Update() override;
    void Draw(ISurface* target, const RECT& area) override;
    void Invalidate() override {}
    void Refresh() override {}
    int GetDirtyRectCount() override { return 1; }
    RECT GetDirtyRect(int) override { return kScreenRect; }
    bool IsValid() const override { return m_Movie.IsOpen(); }

    void SetPosition(POINT) override {}
    POINT GetPositionValue() const override { return {}; }
    SIZE GetSizeValue() const override { return {}; }
    void SetAlpha(int) override {}
    int GetAlpha() const override { return 0; }

private:
    CGameApp& m_App;
    CTextureMovie m_Movie;
    std::string m_MovieName;
    CSprite m_Still;
    bool m_bLoop = false;
    bool m_bPaused = false;
};

}  // namespace miravune
