/*
 * Adds up clock spans; reading the total closes the open span and begins the next, so no time
 * counts twice.
 */
#include "platform/time/timer.h"

namespace miravune {

uint32_t CTimer::Reset() {
    m_Start.reset();
    return m_Total = 0;
}

uint32_t CTimer::Start() {
    m_Total = 0;
    return Resume();
}

uint32_t CTimer::Stop() {
    const uint32_t before = m_Total;
    GetTotal();
    m_Start.reset();
    return m_Total - before;
}

uint32_t CTimer::GetTotal() {
    if (m_Start) {
        const uint32_t now = timeGetTime();
        // Unsigned subtraction survives the clock's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
        m_Total += now - *m_Start;
        m_Start = now;
    }
    return m_Total;
}

void CTimer::Set(uint32_t milliseconds) {
    m_Total = milliseconds;
    Resume();
}

}  // namespace miravune
