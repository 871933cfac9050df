#pragma once

#include <string>

#include "host/canvas/canvas_handle.h"
#include "host/geometry.h"

namespace miravune {

class CDirectDrawSurface;
class ISurface;

// A movie that its owner fetches frame by frame. Each fetch waits until the next frame is due, so the movie
// sets the owner's pace. Application thread only.
class IMoviePlayer {
public:
    virtual ~IMoviePlayer() = default;

    // Takes a file on disk, not one in an archive. Failure leaves the player closed.
    virtual bool Open(const std::string& path) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Always from the start.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Also while paused; false once a fetch has met the end.
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;

    // Whether the sample surface needs Reopen. A change of the desktop's depth is reported once.
    virtual bool IsLost() = 0;
    // Replaces the sample surface, and keeps the place and the state. Failure closes the player.
    virtual bool Reopen() = 0;

    virtual SIZE GetSize() const = 0;
    void GetSize(int* width, int* height) const {
        *width = GetSize().cx;
        *height = GetSize().cy;
    }

    // Fetches a frame into the sample surface. False when there is none: the movie is not running, has ended,
    // or was lost and had to be reopened.
    virtual bool Update() = 0;
    // Null while closed, and another after Reopen.
    virtual CDirectDrawSurface* GetSampleSurface() = 0;

    // While the movie runs, fetches a frame and stretches it to the size of `rect`, at (0, 0).
    virtual void OnDraw(HDC dc, const RECT& rect) = 0;
    // The same over the whole of a surface that can give a device context, whatever `rect` is.
    virtual void DrawToSurface(ISurface* surface, const RECT& rect) = 0;
    void DrawToSurface(ISurface* surface) { DrawToSurface(surface, MakeRect(GetSize())); }
};

}  // namespace miravune
