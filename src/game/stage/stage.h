#pragma once

#include <string>

#include "game/stage/movie_layer.h"
#include "game/stage/noise_layer.h"
#include "graphics/draw/picture_stage.h"

namespace miravune {

// The pictures of the story: a background, three characters, and a movie or film grain over them. Every
// request goes into the live game store at once, and reaches the screen with the next Commit. The game
// scene owns it. Application thread only.
class CStage : public CDrawableWrapper<CPictureStage> {
public:
    static constexpr int kBackground = CPictureStage::kBackground;
    static constexpr int kSlotCount = CPictureStage::kPictureCount;

    explicit CStage(CGameApp& app);

    // The name is a picture file or a MovieRequest. A picture in any slot takes the movie out of view.
    bool SetPicture(int slot, const std::string& name);
    bool SetPicture2(int slot, const std::string& name) { return SetPicture(slot, name); }
    bool ShowMovieBackground(int slot, std::string movie, const std::string& still, bool loop);
    // The running movie with another still.
    bool Reshow(int slot, const std::string& still);
    void SetBackColour(COLORREF color);
    void HidePicture(int slot);
    void HideCharacters();
    void HideAll();
    void NoiseOn();
    void NoiseOff();

    void Commit(TransitionMode mode, int frames);
    void CommitAtOnce() { Commit(TransitionMode::None, 0); }
    bool IsBusy() const { return m_Content.IsBusy(); }

    // These two need no Commit.
    void ClearAll();
    void RestoreFromSave();

    void PauseMovie() { m_Movie.Pause(); }
    void ResumeMovie() { m_Movie.Resume(); }
    // A movie that is merely out of view sounds on, and goes on from there when it is asked for again.
    void CloseMovie() { m_Movie.Close(); }

    void Update() override;
    void SetClipRect(const RECT&) override {}
    RECT GetClipRect() const override { return {}; }

private:
    CGameApp& m_App;
    CNoiseLayer m_Noise;
    CMovieLayer m_Movie;
    bool m_NoiseOn = false;
    bool m_CommitPending = false;
};

}  // namespace miravune
