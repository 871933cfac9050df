/*
 * Runs timed callbacks one after another on a thread of its own. Callers change the entries under
 * a lock and wake the thread where its sleep may no longer fit. Each pass invokes what is due,
 * drops inactive entries and works out the next sleep. Callbacks run with the lock held, so a slow
 * one delays the other timers.
 */
#include "platform/time/timer_thread.h"

#include <algorithm>
#include <utility>

namespace miravune {

CTimerThread::CTimerThread() {
    Start();
    // Comes after `Start`, because `SetPriority` fails without a thread.
    SetPriority(THREAD_PRIORITY_HIGHEST);
}

CTimerThread::~CTimerThread() {
    RemoveAll();
    Stop();
}

uint32_t CTimerThread::Add(std::unique_ptr<function_callback> callback, uint32_t firstDelay,
                           uint32_t interval, uint32_t repeats) {
    constexpr uint32_t kHighestId = 0xFFFFFFFD;
    if (!callback) return 0;

    CCriticalLock lock(m_Lock);
    // Ids run from 1 to `kHighestId` and then begin at 1 again; 0 is left to mean that nothing was
    // added.
    m_LastId = m_LastId < kHighestId ? m_LastId + 1 : 1;
    m_Entries.push_back({.id = m_LastId,
                         .callback = CRefHandle(std::move(callback)),
                         .delay = firstDelay,
                         .interval = interval,
                         .repeatsLeft = repeats,
                         .lastTime = timeGetTime()});
    m_WakeEvent.Set();
    return m_LastId;
}

void CTimerThread::Remove(uint32_t id) {
    CCriticalLock lock(m_Lock);
    if (Entry* entry = _Find(id)) {
        // Only marked here, since a callback may call this while `_RunPass` is walking the list.
        entry->active = false;
        m_WakeEvent.Set();
    }
}

void CTimerThread::RemoveAll() {
    CCriticalLock lock(m_Lock);
    for (Entry& entry : m_Entries) entry.active = false;
    m_WakeEvent.Set();
}

void CTimerThread::Pause(uint32_t id) {
    CCriticalLock lock(m_Lock);
    // A second pause keeps the first moment, so `Resume` counts the whole gap.
    if (Entry* entry = _Find(id); entry && !entry->pausedAt) entry->pausedAt = timeGetTime();
}

void CTimerThread::Resume(uint32_t id) {
    CCriticalLock lock(m_Lock);
    if (Entry* entry = _Find(id); entry && entry->pausedAt) {
        // Shifts the start by the length of the pause: started at 1000, paused at 1030 and resumed
        // at 1500, it becomes 1470, and 30 ms still count as elapsed.
        entry->lastTime += timeGetTime() - *entry->pausedAt;
        entry->pausedAt.reset();
        m_WakeEvent.Set();
    }
}

void CTimerThread::RequestStop() {
    CThread::RequestStop();
    // The body sleeps on this event and not on the stop event, so without it a stop could wait for
    // the next timer.
    m_WakeEvent.Set();
}

void CTimerThread::ThreadProc() {
    while (IsRunning()) m_WakeEvent.Wait(_RunPass());
}

// Returns how long to sleep.
uint32_t CTimerThread::_RunPass() {
    CCriticalLock lock(m_Lock);
    for (Entry& entry : m_Entries) {
        if (!entry.active || entry.pausedAt || entry.TimeLeft() > 0) continue;
        entry.lastTime = timeGetTime();
        entry.delay = entry.interval;
        entry.callback.Invoke();
        // With 3 repeats, the third call brings the count to 0 and ends the timer.
        if (entry.repeatsLeft != kForever && --entry.repeatsLeft == 0) entry.active = false;
    }
    m_Entries.remove_if([](const Entry& entry) { return !entry.active; });

    // Stays so when no entry is counting down; the thread then sleeps until the wake event is set.
    uint32_t sleep = INFINITE;
    for (const Entry& entry : m_Entries) {
        if (!entry.pausedAt) sleep = std::min(sleep, entry.TimeLeft());
    }
    // Even with an interval of 0 the other threads must get at the lock.
    return std::max(sleep, 1u);
}

CTimerThread::Entry* CTimerThread::_Find(uint32_t id) {
    const auto found = std::ranges::find(m_Entries, id, &Entry::id);
    return found == m_Entries.end() ? nullptr : &*found;
}

// The `min` stops an overdue entry from wrapping: a delay of 100 after 130 ms gives 0.
uint32_t CTimerThread::Entry::TimeLeft() const { return delay - std::min(delay, timeGetTime() - lastTime); }

}  // namespace miravune
