#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace miravune {

inline constexpr int THREAD_PRIORITY_IDLE = -15;
inline constexpr int THREAD_PRIORITY_LOWEST = -2;
inline constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
inline constexpr int THREAD_PRIORITY_NORMAL = 0;
inline constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
inline constexpr int THREAD_PRIORITY_HIGHEST = 2;
inline constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;

// Names the calling thread. It is never 0 or all ones, and no other thread of the process gets it.
uint32_t GetCurrentThreadId();

namespace host {

// A running thread, which takes its turn when a test drives time. Any thread may call it. The
// destructor waits for the body to end, or, on the thread itself, lets it go.
class Thread {
public:
    // Null when the machine has no thread to give.
    static std::unique_ptr<Thread> Start(std::function<void()> body);
    ~Thread();

    uint32_t Id() const;

    // Lifts every suspension, and returns when the body has ended. Not for the thread itself.
    void Join();

    // Best effort: the priority is kept even where the user may not raise the machine's. False for a
    // value that is not one of the constants.
    bool SetPriority(int priority);
    int Priority() const;

    // Both return the number of suspensions before the call. A thread is never frozen in the middle
    // of its work: it halts at the end of its next wait or at `HaltWhileSuspended`.
    uint32_t Suspend();
    uint32_t Resume();
    static void HaltWhileSuspended();

private:
    struct State;
    explicit Thread(std::shared_ptr<State> state);

    std::shared_ptr<State> m_pState;
};

}  // namespace host
}  // namespace miravune
