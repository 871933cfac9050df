#pragma once

#include <cstdint>

#include "platform/time/timer.h"

namespace miravune {

// Paces a main loop, on that loop's thread. The two regulators differ in what they do when late.
class CFrameRate {
public:
    static constexpr int kDefaultFps = 60;

    virtual ~CFrameRate() = default;

    // Marks the beginning of a frame's work, for `GetElapsed`.
    void Start() { m_Timer.Start(); }

    // Milliseconds since `Start`. From two frames on it restarts the schedule and gives 0.
    uint32_t GetElapsed();

    // Sleeps until the next frame is due, and decides whether that frame is drawn.
    virtual void WaitNextFrame() = 0;
    bool IsSkipFrame() const { return m_bSkip; }

    // Restarts the schedule from now, and returns 0.
    uint32_t Reset();

    // A rate below 1 is ignored.
    void SetFps(int fps);
    int GetFps() const { return m_Fps; }

protected:
    explicit CFrameRate(int fps);

    // The whole milliseconds of the coming frame; `TakeStep` also moves on to the one after it.
    uint32_t PeekStep() const;
    uint32_t TakeStep();

    // Since the frame was due to begin; negative while that is still ahead.
    int32_t SinceFrameTime() const { return static_cast<int32_t>(timeGetTime() - m_FrameTime); }

    void GoOn(uint32_t milliseconds, bool skip);
    void GoOnLate(uint32_t elapsed, uint32_t step, uint32_t framesBehindToSkip);

private:
    int m_Fps = kDefaultFps;
    uint32_t m_FrameTime = 0;
    uint32_t m_Interval = 0;  // Milliseconds, 16.16.
    uint32_t m_Fraction = 0;
    bool m_bSkip = false;
    CTimer m_Timer;
};

// Skips drawing when up to one frame late, or six or more behind.
class CFrameRateSkip final : public CFrameRate {
public:
    CFrameRateSkip() : CFrameRate(kDefaultFps) {}
    explicit CFrameRateSkip(int fps) : CFrameRate(fps) {}
    void WaitNextFrame() override;
};

// Skips drawing when three or more frames behind.
class CFrameRateSleep final : public CFrameRate {
public:
    CFrameRateSleep() : CFrameRate(kDefaultFps) {}
    explicit CFrameRateSleep(int fps) : CFrameRate(fps) {}
    void WaitNextFrame() override;
};

}  // namespace miravune
