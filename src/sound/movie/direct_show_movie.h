#pragma once

#include <memory>

#include "host/canvas/canvas.h"
#include "platform/thread/critical_section.h"
#include "platform/window/message_listener.h"
#include "sound/movie/movie_player.h"

namespace miravune {

namespace host {
class Movie;
}
class CDirectDraw;

// Plays a movie into a DirectDraw surface of the calling thread's window, and pauses it while that window is
// inactive. If the window has no DirectDraw object, it gets one for as long as the movie is open.
class CDirectShowMovie : public IMoviePlayer, public IMessageListener {
public:
    CDirectShowMovie();
    ~CDirectShowMovie() override;

    using IMoviePlayer::DrawToSurface;
    using IMoviePlayer::GetSize;

    bool Open(const std::string& path) override;
    void Close() override;
    bool IsOpen() const override;

    // Both end a pause, or the window's return would start a stopped movie, and a movie played again would
    // not pause with the window.
    void Play() override;
    void Stop() override { _SetState(State::Stopped); }
    void Pause() override;
    void Resume() override;
    bool IsPlaying() const override { return IsOpen() && m_State != State::Stopped; }
    bool IsPaused() const override { return IsOpen() && m_State == State::Paused; }

    bool IsLost() override;
    bool Reopen() override;
    SIZE GetSize() const override;

    bool Update() override;
    CDirectDrawSurface* GetSampleSurface() override { return m_pSample.get(); }
    void OnDraw(HDC dc, const RECT& rect) override;
    void DrawToSurface(ISurface* surface, const RECT& rect) override;

    int32_t OnMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) override;

private:
    enum class State { Stopped, Playing, Paused };

    bool _IsRunning() const { return IsOpen() && m_State == State::Playing; }
    void _SetState(State state);
    bool _ReopenIfLost();
    bool _CreateSample();
    bool _FetchFrame();
    void _FillSample();
    void _KeepFrame(const host::Canvas& frame);

    const bool m_bComInitialized;
    HWND m_hWnd = nullptr;
    // Set when this player made the window's DirectDraw object.
    std::weak_ptr<CDirectDraw> m_pOwnDirectDraw;
    std::unique_ptr<CDirectDrawSurface> m_pSample;
    int m_DesktopBitCount = 0;
    State m_State = State::Stopped;

    // The movie's thread writes the latest frame.
    CCriticalSection m_FrameLock;
    host::Canvas m_LatestFrame;
    std::unique_ptr<host::Movie> m_pMovie;
};

}  // namespace miravune
