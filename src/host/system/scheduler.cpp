/*
 * Puts threads to sleep until a condition holds or time runs out. In real time each waiter sleeps
 * by itself; in manual time a single turn passes between the threads that take part. Waiters are
 * listed in the order they began to wait, and the caller's Guard protects them. Changed marks
 * those whose condition now holds, and _HandOutTurn chooses who goes on, moving the clock only
 * when nobody can.
 */
#include "host/system/scheduler.h"

#include <chrono>
#include <utility>

#include "host/system/clock.h"

namespace miravune::host {
namespace {

// Compared with m_Period, which moves on whenever manual time begins or ends, so a mark from an
// earlier period lapses by itself.
thread_local uint32_t t_TakesTurnsInPeriod = 0;
thread_local bool t_bIsDriver = false;

}  // namespace

Scheduler& Scheduler::Get() {
    // Never destroyed: static objects still wait and signal while the process ends.
    static Scheduler& scheduler = *new Scheduler;
    return scheduler;
}

bool Scheduler::Wait(Guard& guard, Condition condition, uint32_t milliseconds) {
    if (condition()) return true;

    Waiter waiter{.condition = std::move(condition), .takesTurns = TakesTurns(), .isDriver = t_bIsDriver};
    m_Waiters.push_back(&waiter);
    if (waiter.takesTurns) {
        if (milliseconds != INFINITE) waiter.deadline = m_ManualNow + milliseconds;
        _GiveUpTurn();
        // EndManualTime clears takesTurns, which releases the thread from here without a turn.
        waiter.wake.wait(guard, [&] { return waiter.hasTurn || !waiter.takesTurns; });
    }
    // Reached by threads that take no turns, and by those whose manual time ended during the wait;
    // these start their whole time-out again in real time.
    if (!waiter.hasTurn) {
        const auto isSatisfied = [&] { return waiter.satisfied; };
        if (milliseconds == INFINITE) {
            waiter.wake.wait(guard, isSatisfied);
        } else {
            waiter.wake.wait_for(guard, std::chrono::milliseconds(milliseconds), isSatisfied);
        }
    }
    std::erase(m_Waiters, &waiter);
    return waiter.satisfied;
}

void Scheduler::Changed(Guard&) {
    for (Waiter* waiter : m_Waiters) {
        // A condition that has held once is not asked again, so the wait succeeds even if it stops
        // holding before the thread wakes.
        if (waiter->satisfied || waiter->hasTurn || !waiter->condition()) continue;
        waiter->satisfied = true;
        if (!waiter->takesTurns) waiter->wake.notify_one();
    }
    // The turn is free only when all who take turns are stuck, and this change may have come from
    // a thread outside.
    if (m_ManualNow != kRealTime && !m_bTurnTaken) _HandOutTurn();
}

// Runs on the starting thread, whose part in the turns the new one inherits. Its place in the
// order is thus settled before the system gets it running. `place` must live until BeginThread
// removes it.
void Scheduler::AnnounceThread(Guard&, Waiter& place) {
    place.satisfied = true;
    place.takesTurns = TakesTurns();
    m_Waiters.push_back(&place);
}

void Scheduler::BeginThread(Guard& guard, Waiter& place) {
    place.wake.wait(guard, [&] { return place.hasTurn || !place.takesTurns; });
    if (place.takesTurns) t_TakesTurnsInPeriod = m_Period;
    std::erase(m_Waiters, &place);
}

void Scheduler::EndThread(Guard& guard) {
    // Comes before the turn is given up, so that those who waited for this thread can be next.
    Changed(guard);
    if (TakesTurns()) _GiveUpTurn();
    t_TakesTurnsInPeriod = 0;
}

void Scheduler::BeginManualTime(uint32_t now) {
    const Guard guard = Lock();
    m_ManualNow = now;
    m_bTurnTaken = true;
    t_TakesTurnsInPeriod = ++m_Period;
    t_bIsDriver = true;
}

void Scheduler::EndManualTime() {
    const Guard guard = Lock();
    m_ManualNow = kRealTime;
    ++m_Period;
    t_bIsDriver = false;
    for (Waiter* waiter : m_Waiters) {
        waiter->takesTurns = false;
        waiter->wake.notify_one();
    }
}

std::optional<uint32_t> Scheduler::ManualNow() const {
    const int64_t now = m_ManualNow;
    if (now == kRealTime) return std::nullopt;
    // Wraps to 32 bits, as the real clock does.
    return static_cast<uint32_t>(now);
}

bool Scheduler::TakesTurns() const { return t_TakesTurnsInPeriod == m_Period; }

void Scheduler::_GiveUpTurn() {
    m_bTurnTaken = false;
    _HandOutTurn();
}

void Scheduler::_HandOutTurn() {
    Waiter* next = _NextInTurn();
    if (!next) {
        std::optional<int64_t> earliest;
        for (const Waiter* waiter : m_Waiters) {
            if (!waiter->takesTurns || !waiter->deadline) continue;
            if (!earliest || waiter->deadline < earliest) earliest = waiter->deadline;
        }
        // Without any time-out, only a thread from outside can end the standstill.
        if (!earliest) return;
        // With time-outs at 1020 and 1050 the clock jumps to 1020. The waiter with that time-out
        // can now go on, so the second search finds one.
        m_ManualNow = *earliest;
        next = _NextInTurn();
    }
    m_bTurnTaken = true;
    next->hasTurn = true;
    next->wake.notify_one();
}

Scheduler::Waiter* Scheduler::_NextInTurn() const {
    Waiter* driver = nullptr;
    for (Waiter* waiter : m_Waiters) {
        const bool canGoOn = waiter->satisfied || (waiter->deadline && *waiter->deadline <= m_ManualNow);
        if (!waiter->takesTurns || !canGoOn) continue;
        if (!waiter->isDriver) return waiter;
        // Remembered but not returned yet: the driver goes on only if the rest of the list has
        // nobody who can.
        driver = waiter;
    }
    return driver;
}

}  // namespace miravune::host
