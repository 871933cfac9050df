/*
 * Turns each request for a picture, a movie or grain into values in the game's store and a change
 * in m_Content that waits for a Commit. As the store holds what was asked for, RestoreFromSave can
 * rebuild the stage by making the same requests again. The movie and the grain share one extra
 * place, so putting one there takes the other out.
 */
#include "game/stage/stage.h"

#include <utility>

#include "effects/transition_mode.h"
#include "game/app/game_app.h"
#include "game/widgets/picture_names.h"

namespace miravune {
namespace {

// The movie and the grain share one place over the pictures.
constexpr int kCoverExtra = 0;

}  // namespace

CStage::CStage(CGameApp& app) : m_App(app), m_Movie(app) {
    const SIZE size = app.GetClientSize();
    m_Content.Create(size.cx, size.cy);
    SetBackColour(0);
    CommitAtOnce();
    // Takes up the commit just made, so none is pending when the stage is first used. The class
    // name makes it plain that no override of a derived class runs from here.
    CStage::Update();
}

bool CStage::SetPicture(int slot, const std::string& name) {
    // The variables of the slots follow one another, so slot 2 uses PictureShown + 2 and
    // PictureName + 2.
    m_App.Var(GameVariable::PictureShown + slot) = 1;
    m_App.Var(GameString::PictureName + slot) = name;
    if (const auto request = MovieRequest::Parse(name)) {
        m_Content.SetExtraFrozen(kCoverExtra, &m_Movie);
        return m_Movie.Open(request->movie, request->still, request->loop);
    }
    m_Content.SetExtra(kCoverExtra, nullptr);
    m_Content.SetPictureFile(slot, name);
    return true;
}

bool CStage::ShowMovieBackground(int slot, std::string movie, const std::string& still, bool loop) {
    constexpr std::string_view kHighFolder = "high\\mov\\mov";
    // The folder is cut out of the path: "high\mov\mov12.avi" becomes "mov12.avi".
    if (const size_t at = movie.find(kHighFolder); at != std::string::npos)
        movie.replace(at, kHighFolder.size(), "mov");
    // Movie, still and loop flag are packed into one name, so the slot's single string in the
    // store is enough to ask for the movie again.
    return SetPicture(slot, MovieRequest{std::move(movie), still, loop}.ToName());
}

bool CStage::Reshow(int slot, const std::string& still) {
    return SetPicture(slot, MovieRequest{m_Movie.GetMovieName(), still, m_Movie.IsLooping()}.ToName());
}

void CStage::SetBackColour(COLORREF color) {
    m_App.Var(GameVariable::PictureShown + kBackground) = 0;
    m_App.Var(GameVariable::BackColour) = static_cast<int32_t>(color);
    m_Content.SetFillColor(color);
}

void CStage::HidePicture(int slot) {
    m_App.Var(GameVariable::PictureShown + slot) = 0;
    // The name is needed until the test below, since it tells whether this slot asked for a movie.
    // With the grain on, the shared place is not the movie's and is left alone.
    std::string& name = m_App.Var(GameString::PictureName + slot);
    // A movie that the store no longer holds must not stay on the screen.
    if (MovieRequest::Parse(name) && !m_NoiseOn) m_Content.SetExtra(kCoverExtra, nullptr);
    name.clear();
    m_Content.ClearPicture(slot);
}

void CStage::HideCharacters() {
    for (int slot = kBackground + 1; slot < kSlotCount; ++slot) HidePicture(slot);
}

void CStage::HideAll() {
    HidePicture(kBackground);
    HideCharacters();
}

void CStage::NoiseOn() {
    m_App.Var(GameVariable::Noise) = 1;
    m_Noise.Start();
    m_Content.SetExtra(kCoverExtra, &m_Noise);
    m_NoiseOn = true;
}

void CStage::NoiseOff() {
    m_App.Var(GameVariable::Noise) = 0;
    m_Content.SetExtra(kCoverExtra, nullptr);
    m_NoiseOn = false;
}

void CStage::Commit(TransitionMode mode, int frames) {
    m_Content.Commit(mode, frames);
    m_CommitPending = true;
}

// The movie is not closed here, so a caller that wants it to end calls CloseMovie as well, as
// CAdvScene::StopAll does.
void CStage::ClearAll() {
    m_Content.ClearAll();
    m_CommitPending = false;
    m_NoiseOn = false;
    m_Noise.Stop();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_App.Var(GameVariable::PictureShown + slot) = 0;
        m_App.Var(GameString::PictureName + slot).clear();
    }
    m_App.Var(GameVariable::BackColour) = 0;
    m_App.Var(GameVariable::Noise) = 0;
}

void CStage::RestoreFromSave() {
    // Closing also drops the movie's name, so a saved movie is opened afresh even if the game just
    // left was playing the same one.
    m_Movie.Close();
    // Read now, because NoiseOff sets the variable to 0.
    const bool noise = m_App.Var(GameVariable::Noise) != 0;
    // Only a picture request takes the grain away, and the saved game may have none to make.
    NoiseOff();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A movie leaves its slot alone, where a picture of the game that has been left would stay.
        m_Content.ClearPicture(slot);
        if (m_App.Var(GameVariable::PictureShown + slot) != 0) {
            // SetPicture writes to the very string that the name comes from, so it is given a
            // copy.
            SetPicture(slot, std::string(m_App.Var(GameString::PictureName + slot)));
        } else if (slot == kBackground) {
            SetBackColour(static_cast<COLORREF>(m_App.Var(GameVariable::BackColour)));
        } else {
            HidePicture(slot);
        }
    }
    // Last, because every picture request takes the grain away.
    if (noise) NoiseOn();
    CommitAtOnce();
}

void CStage::Update() {
    m_Content.Update();
    // The grain is stopped here and not in NoiseOff, because it stays on the screen until a Commit
    // takes its removal there.
    if (std::exchange(m_CommitPending, false) && !m_NoiseOn) m_Noise.Stop();
}

}  // namespace miravune
