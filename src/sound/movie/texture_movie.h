#pragma once

#include <memory>
#include <string>

namespace miravune {

namespace host {
class Movie;
}
class CTextureRenderer;
class ISurface;

// Plays a movie as a picture of the scene: it runs by itself, with its sound, and DrawFrame copies the frame
// of the moment into a surface. Times are in seconds. While it is closed, every operation does nothing and
// returns false or 0. Application thread only.
class CTextureMovie {
public:
    CTextureMovie();
    ~CTextureMovie();

    // Takes a file on disk, not one in an archive, and leaves it stopped at its start. Failure leaves the
    // player closed.
    bool Open(const std::string& path);
    // Every movie plays to its end, so this is Open.
    bool OpenToEnd(const std::string& path) { return Open(path); }
    void Close();
    void StopAndClose() { Close(); }
    bool IsOpen() const { return m_pMovie != nullptr; }
    bool HasRenderer() const { return m_pRenderer != nullptr; }

    // Pause and Stop both keep the position. At its end a movie stands still but counts as running, so
    // setting the position is enough to loop it.
    bool Run() { return _SetState(State::Running); }
    bool Pause() { return _SetState(State::Paused); }
    bool Stop() { return _SetState(State::Stopped); }
    bool IsRunning() const { return m_State == State::Running; }
    bool IsPaused() const { return m_State == State::Paused; }
    // Also while closed.
    bool IsStopped() const { return m_State == State::Stopped; }

    bool SetPosition(double seconds);
    // Reaches the duration exactly.
    double GetPosition() const;
    double GetDuration() const;
    // Refuses a rate that is not above 0.
    bool SetRate(double rate);
    double GetRate() const;

    // Into the bottom left corner, unscaled, and without marking anything dirty. True even when no frame has
    // arrived yet, and nothing is drawn.
    bool DrawFrame(ISurface* surface);

private:
    enum class State { Stopped, Paused, Running };

    bool _SetState(State state);

    std::unique_ptr<CTextureRenderer> m_pRenderer;
    std::unique_ptr<host::Movie> m_pMovie;
    State m_State = State::Stopped;
};

}  // namespace miravune
