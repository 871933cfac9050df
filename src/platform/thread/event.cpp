/*
 * Pairs a host event, which threads wait on, with a flag that remembers the last change. `Set` and
 * `Reset` change both under one lock, while `Wait` stays off that lock so that a sleeping waiter
 * cannot keep `Set` out.
 */
#include "platform/thread/event.h"

#include <vector>

namespace miravune {

void CEvent::Set() {
    CCriticalLock lock(m_StateLock);
    m_bState = true;
    if (m_Handle) m_Handle->Set();
}

void CEvent::Reset() {
    CCriticalLock lock(m_StateLock);
    m_bState = false;
    if (m_Handle) m_Handle->Reset();
}

uint32_t CEvent::Wait(uint32_t milliseconds) {
    if (!m_Handle) return WAIT_FAILED;
    return m_Handle->Wait(milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

bool CEvent::IsSet() const {
    CCriticalLock lock(m_StateLock);
    return m_bState;
}

// A waiter may destroy the event as soon as it wakes, while `Set` still holds the lock.
CEvent::~CEvent() { CCriticalLock lock(m_StateLock); }

uint32_t WaitForEvents(std::span<CEvent> events, bool waitAll, uint32_t milliseconds) {
    std::vector<host::Event*> handles;
    for (CEvent& event : events) {
        // One closed event fails the whole call before any waiting starts.
        if (!event.GetHandle()) return WAIT_FAILED;
        handles.push_back(event.GetHandle());
    }
    if (handles.empty()) return WAIT_FAILED;
    if (waitAll) return host::Event::WaitAll(handles, milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    const auto first = host::Event::WaitAny(handles, milliseconds);
    // If the third event is the one found, `*first` is 2 and so is the result.
    return first ? WAIT_OBJECT_0 + static_cast<uint32_t>(*first) : WAIT_TIMEOUT;
}

}  // namespace miravune
