#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace miravune::host {

// Where every wait of the engine ends up; private to this folder. In real time it is a plain monitor.
// In manual time it also decides whose turn it is and moves the clock (see manual_time.h).
class Scheduler {
public:
    // Guards whatever a condition reads. Calls that take one need it held.
    using Guard = std::unique_lock<std::mutex>;

    // Tried by whichever thread calls `Changed`, until it is true once; it may then use up a signal.
    using Condition = std::function<bool()>;

    struct Waiter {
        Condition condition;
        bool satisfied = false;
        bool takesTurns = false;
        bool isDriver = false;
        bool hasTurn = false;
        std::optional<int64_t> deadline;  // In manual time.
        std::condition_variable wake;
    };

    static Scheduler& Get();

    Guard Lock() { return Guard(m_Mutex); }

    // False after the time-out.
    bool Wait(Guard& guard, Condition condition, uint32_t milliseconds);
    void Changed(Guard& guard);

    // A new thread's place in the queue is taken by the thread that starts it, so that the order does
    // not depend on the machine. It then calls `BeginThread` before its body and `EndThread` after.
    void AnnounceThread(Guard& guard, Waiter& place);
    void BeginThread(Guard& guard, Waiter& place);
    void EndThread(Guard& guard);

    void BeginManualTime(uint32_t now);
    void EndManualTime();
    std::optional<uint32_t> ManualNow() const;

    // Whether the calling thread is one of those that take turns.
    bool TakesTurns() const;

private:
    static constexpr int64_t kRealTime = -1;

    void _GiveUpTurn();
    void _HandOutTurn();
    Waiter* _NextInTurn() const;

    std::mutex m_Mutex;
    std::vector<Waiter*> m_Waiters;  // In the order they began to wait.
    std::atomic<int64_t> m_ManualNow = kRealTime;
    std::atomic<uint32_t> m_Period = 1;  // Changes with every switch between real and manual time.
    bool m_bTurnTaken = false;
};

}  // namespace miravune::host
