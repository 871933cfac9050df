/*
 * Tracks running threads so that a caller can wait for them to end. Each change to the list sets
 * two events, and the waiters check the list again after every wake-up.
 */
#include "platform/thread/thread_list.h"

#include <algorithm>

#include "platform/thread/thread.h"

namespace miravune {

CThreadList& CThreadList::GetInstance() {
    // Never destroyed: a static object may still have a thread to stop while the process ends.
    static CThreadList& list = *new CThreadList;
    return list;
}

bool CThreadList::Shutdown() {
    if (SetClosing()) return false;

    const auto isCaller = [](const IThread* thread) { return thread->GetThreadId() == GetCurrentThreadId(); };
    CCriticalLock lock(m_Lock);
    // Also true for an empty list, so there is then no wait.
    while (!std::ranges::all_of(m_Threads, isCaller)) {
        // Repeated on each pass, to reach threads that were added since the last one.
        for (IThread* thread : m_Threads) thread->RequestStop();
        lock.Leave();
        // A change between `Leave` and this wait is not lost: the event stays set until a wait
        // uses it up.
        m_ChangedForShutdown.Wait(INFINITE);
        lock.Enter();
    }
    return true;
}

void CThreadList::WaitEmpty() {
    CCriticalLock lock(m_Lock);
    while (!m_Threads.empty()) {
        lock.Leave();
        m_ChangedForWaitEmpty.Wait(INFINITE);
        lock.Enter();
    }
}

void CThreadList::Add(IThread* thread) {
    CCriticalLock lock(m_Lock);
    m_Threads.push_back(thread);
    _AnnounceChange();
}

void CThreadList::Remove(IThread* thread) {
    CCriticalLock lock(m_Lock);
    if (const auto found = std::ranges::find(m_Threads, thread); found != m_Threads.end())
        m_Threads.erase(found);
    _AnnounceChange();
}

// An auto-reset event releases one waiter, so with a single event `Shutdown` could use up the
// signal that `WaitEmpty` needs.
void CThreadList::_AnnounceChange() {
    m_ChangedForShutdown.Set();
    m_ChangedForWaitEmpty.Set();
}

}  // namespace miravune
