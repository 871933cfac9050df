/*
 * Ends a lock by elapsed time or by counted updates; a new lock replaces the old.
 */
#include "platform/input/input_lock.h"

namespace miravune {

void CInputLock::Lock(uint32_t milliseconds) {
    m_Mode = milliseconds != 0 ? Mode::Time : Mode::None;
    m_Amount = milliseconds;
    m_Timer.Start();
}

void CInputLock::LockFrames(uint32_t frames) {
    m_Mode = frames != 0 ? Mode::Frames : Mode::None;
    m_Amount = frames;
}

void CInputLock::Update() {
    if (m_Mode == Mode::Time && m_Timer.GetTotal() >= m_Amount) m_Mode = Mode::None;
    // The test precedes the decrement, so `LockFrames(1)` survives one Update and ends at the
    // second.
    if (m_Mode == Mode::Frames && m_Amount-- == 0) m_Mode = Mode::None;
}

}  // namespace miravune
