#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "host/canvas/canvas.h"
#include "host/system/sync.h"
#include "host/system/thread.h"

namespace miravune::host {

class Mixer;
class MovieFile;

// A movie file being played against the engine's clock. A thread of its own decodes it, hands each frame over
// when it is due and feeds the sound to the mixer. Times are seconds from the first frame. Application thread
// only.
class Movie {
public:
    static constexpr int kFrameBitCount = 24;

    // Runs on the movie's thread and must not call the movie. The frame has the movie's size and is only
    // lent. No frame from before a pause or a SetPosition arrives after that call has returned.
    using FrameHandler = std::function<void(const Canvas& frame)>;

    // Opens a disk file of any format, told by its content; the movie stands paused at its start. Null on
    // failure, which is reported as trouble unless the file is missing.
    static std::unique_ptr<Movie> Open(std::string_view path, FrameHandler onFrame);
    ~Movie();

    SIZE Size() const;
    double Duration() const;

    // At its end the movie still counts as running, and goes on from wherever the position is set.
    void SetRunning(bool running);

    // Comes to rest at exactly the duration.
    double Position() const;
    void SetPosition(double seconds);

    double Rate() const;
    // Refuses a rate that is not above 0. The pitch of the sound follows the rate.
    bool SetRate(double rate);

    // Waits until a frame has been handed over since the last call or SetPosition. False when none will come,
    // because the movie is paused or has no more.
    bool WaitForFrame();

private:
    class Player;

    // Where the movie is: at `position` when the clock read `tick`.
    struct Transport {
        bool running = false;
        double position = 0;
        uint32_t tick = 0;
        double rate = 1;
        // Counts the changes after which decoding must start over, at `jumpTarget`.
        uint32_t jumps = 0;
        double jumpTarget = 0;
    };

    Movie(std::unique_ptr<MovieFile> file, FrameHandler onFrame);

    const std::unique_ptr<MovieFile> m_pFile;
    const FrameHandler m_OnFrame;
    // Null for a silent movie, and without an audio device.
    const std::shared_ptr<Mixer> m_pMixer;

    mutable Mutex m_Mutex;
    Transport m_Transport;
    bool m_bClosing = false;
    bool m_bNewFrame = false;
    bool m_bOutOfFrames = false;

    Event m_Changed;
    Event m_Progressed;
    std::unique_ptr<Thread> m_pThread;
};

}  // namespace miravune::host
