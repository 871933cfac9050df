#pragma once

#include <cstdint>

#include "platform/time/timer.h"

namespace miravune {

// Hides a device's input for a time or for a number of frames. An amount of 0 unlocks.
class CInputLock {
public:
    void Lock(uint32_t milliseconds);
    void LockFrames(uint32_t frames);
    bool IsLocked() const { return m_Mode != Mode::None; }
    // Once a frame; a lock only ever runs out here.
    void Update();

private:
    enum class Mode { None, Time, Frames };

    Mode m_Mode = Mode::None;
    uint32_t m_Amount = 0;
    CTimer m_Timer;
};

}  // namespace miravune
