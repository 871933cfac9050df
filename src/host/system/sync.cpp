/*
 * Builds mutexes and events on the scheduler, so that its clock knows of these waits. The state
 * that a wait depends on changes under the scheduler's lock, and `Changed` then lets the waiters'
 * conditions be tried. Event waits hand such a condition to `WaitUntil`, and the condition itself
 * uses up an automatic signal, so testing and taking are one step.
 */
#include "host/system/sync.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "host/system/scheduler.h"
#include "host/system/thread.h"

namespace miravune::host {
namespace {

// In manual time, a thread that meets a held mutex has to give up its turn, since the holder cannot
// run until it does. It tries again after any mutex has been unlocked.
std::atomic<int> g_ThreadsAtMutexes = 0;
// Guarded by the scheduler's lock.
uint64_t g_Unlocks = 0;

bool WaitUntil(Scheduler::Condition condition, uint32_t milliseconds) {
    Scheduler::Guard guard = Scheduler::Get().Lock();
    const bool satisfied = Scheduler::Get().Wait(guard, std::move(condition), milliseconds);
    guard.unlock();
    // Comes after the unlock, because it takes the same lock, which is not recursive.
    Thread::HaltWhileSuspended();
    return satisfied;
}

}  // namespace

void Mutex::lock() {
    Scheduler& scheduler = Scheduler::Get();
    if (!scheduler.TakesTurns()) return m_Mutex.lock();
    if (m_Mutex.try_lock()) return;

    // Counted before the next try: if that fails, the holder has yet to unlock and will see the
    // count, so its wake-up is not missed.
    ++g_ThreadsAtMutexes;
    Scheduler::Guard guard = scheduler.Lock();
    while (!m_Mutex.try_lock()) {
        // The unlock may have been of another mutex, hence the loop.
        const auto hasUnlocked = [before = g_Unlocks] { return g_Unlocks != before; };
        scheduler.Wait(guard, hasUnlocked, INFINITE);
    }
    --g_ThreadsAtMutexes;
}

void Mutex::unlock() {
    m_Mutex.unlock();
    if (g_ThreadsAtMutexes == 0) return;

    Scheduler::Guard guard = Scheduler::Get().Lock();
    ++g_Unlocks;
    Scheduler::Get().Changed(guard);
}

void Event::Set() {
    Scheduler::Guard guard = Scheduler::Get().Lock();
    m_bSet = true;
    Scheduler::Get().Changed(guard);
}

void Event::Reset() {
    const Scheduler::Guard guard = Scheduler::Get().Lock();
    m_bSet = false;
}

bool Event::Wait(uint32_t milliseconds) {
    return WaitUntil([this] { return _Take(); }, milliseconds);
}

std::optional<size_t> Event::WaitAny(std::span<Event* const> events, uint32_t milliseconds) {
    std::optional<size_t> taken;
    const auto takeFirst = [&] {
        // Stops at the first event taken, so later automatic ones keep their signal.
        for (size_t i = 0; i < events.size() && !taken; ++i) {
            if (events[i]->_Take()) taken = i;
        }
        return taken.has_value();
    };
    WaitUntil(takeFirst, milliseconds);
    return taken;
}

bool Event::WaitAll(std::span<Event* const> events, uint32_t milliseconds) {
    const auto takeAll = [&] {
        if (!std::ranges::all_of(events, &Event::m_bSet)) return false;
        std::ranges::for_each(events, &Event::_Take);
        return true;
    };
    return WaitUntil(takeAll, milliseconds);
}

bool Event::_Take() { return m_Kind == Kind::AutoReset ? std::exchange(m_bSet, false) : m_bSet; }

}  // namespace miravune::host
