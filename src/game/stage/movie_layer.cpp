/*
 * Shows either the current frame of a movie or a still picture, and decides between them anew at
 * each Draw. Both are made ready by Open, so the setting can change while a movie runs.
 */
#include "game/stage/movie_layer.h"

#include <utility>

#include "game/app/game_app.h"
#include "game/widgets/picture_names.h"

namespace miravune {

bool CMovieLayer::Open(const std::string& movie, const std::string& still, bool loop) {
    m_bPaused = false;
    if (movie != m_MovieName) {
        m_MovieName = movie;
        m_bLoop = loop;
        // A movie may be stored without its extension.
        constexpr size_t kExtensionLength = 4;
        // The second try cuts off the last 4 characters, so "op01.avi" is looked for as "op01".
        if (!m_Movie.OpenToEnd(movie) && movie.size() > kExtensionLength) {
            m_Movie.OpenToEnd(movie.substr(0, movie.size() - kExtensionLength));
        }
    }
    m_Movie.Run();
    m_Still.Load(WithoutHighFolder(still));
    return true;
}

void CMovieLayer::Close() {
    m_bPaused = false;
    // Without a name to match, the next Open of the same movie loads it again instead of running
    // on.
    m_MovieName.clear();
    m_Movie.StopAndClose();
    m_Still.Release();
}

void CMovieLayer::Pause() {
    if (!std::exchange(m_bPaused, true)) m_Movie.Pause();
}

void CMovieLayer::Resume() {
    if (std::exchange(m_bPaused, false)) m_Movie.Run();
}

void CMovieLayer::Update() {
    if (m_bLoop && m_Movie.GetDuration() <= m_Movie.GetPosition()) m_Movie.SetPosition(0);
}

void CMovieLayer::Draw(ISurface* target, const RECT& area) {
    if (m_App.Config(ConfigItem::StillsForMovies) == 0 || m_App.m_bForceMovie) {
        m_Movie.DrawFrame(target);
    } else {
        m_Still.Draw(target, area);
    }
}

}  // namespace miravune
