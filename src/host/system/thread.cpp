/*
 * Runs a body on a system thread that is registered with the scheduler, and lets other threads
 * join, suspend or reprioritise it. The `Thread` object and the running thread share one `State`,
 * so either may go first. Suspension is only a count: the thread looks at it after its event waits
 * and in `HaltWhileSuspended`, and sleeps there until the count is back at 0.
 */
#include "host/system/thread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

#include "host/system/clock.h"
#include "host/system/scheduler.h"

namespace miravune {
namespace {

thread_local uint32_t t_ThreadId = 0;
// Null on threads that `Thread` did not start, and again once a body has ended; such threads never
// halt.
thread_local const std::atomic<uint32_t>* t_pSuspensions = nullptr;

uint32_t NewThreadId() {
    static std::atomic<uint32_t> lastId = 0;
    return ++lastId;
}

bool IsPriority(int priority) {
    return priority == THREAD_PRIORITY_IDLE || priority == THREAD_PRIORITY_TIME_CRITICAL ||
           (priority >= THREAD_PRIORITY_LOWEST && priority <= THREAD_PRIORITY_HIGHEST);
}

// Relative to the process, so that a program started with `nice` stays in the background.
void ApplyPriority(pid_t thread, int priority) {
    // A higher priority means a lower nice value. With a normal of 0, HIGHEST (2) gives -6, and
    // TIME_CRITICAL (15) is first clamped to 5 and gives -15.
    constexpr int kNicePerLevel = 3;
    const int normal = getpriority(PRIO_PROCESS, getpid());
    setpriority(PRIO_PROCESS, thread, normal - kNicePerLevel * std::clamp(priority, -5, 5));
}

}  // namespace

uint32_t GetCurrentThreadId() {
    if (t_ThreadId == 0) t_ThreadId = NewThreadId();
    return t_ThreadId;
}

namespace host {

// Shared with the thread, and guarded by the scheduler's lock.
struct Thread::State {
    const uint32_t id = NewThreadId();
    std::thread thread;
    Scheduler::Waiter place;
    pid_t systemId = 0;  // Only while the body runs.
    bool ended = false;
    std::atomic<int> priority = THREAD_PRIORITY_NORMAL;
    std::atomic<uint32_t> suspensions = 0;

    void Run(std::function<void()>& body) {
        t_ThreadId = id;
        t_pSuspensions = &suspensions;
        Scheduler::Guard guard = Scheduler::Get().Lock();
        Scheduler::Get().BeginThread(guard, place);
        systemId = gettid();
        if (priority != THREAD_PRIORITY_NORMAL) ApplyPriority(systemId, priority);
        guard.unlock();

        // The exchange moves the body into a temporary, so whatever it captured is destroyed
        // before `ended` is set and a joiner goes on.
        std::exchange(body, nullptr)();

        guard.lock();
        t_pSuspensions = nullptr;
        // The system may reuse the id, so `SetPriority` must not find it any more.
        systemId = 0;
        ended = true;
        Scheduler::Get().EndThread(guard);
    }
};

std::unique_ptr<Thread> Thread::Start(std::function<void()> body) {
    const auto state = std::make_shared<State>();
    // Held until the place is announced: `Run` needs this lock first, so it cannot reach
    // `BeginThread` too early.
    Scheduler::Guard guard = Scheduler::Get().Lock();
    try {
        state->thread = std::thread([state, run = std::move(body)]() mutable { state->Run(run); });
    } catch (const std::system_error&) {
        return nullptr;
    }
    Scheduler::Get().AnnounceThread(guard, state->place);
    return std::unique_ptr<Thread>(new Thread(state));
}

Thread::Thread(std::shared_ptr<State> state) : m_pState(std::move(state)) {}

Thread::~Thread() {
    if (Id() == GetCurrentThreadId()) {
        // A thread cannot join itself. Its own reference to the state keeps that alive until `Run`
        // returns.
        m_pState->thread.detach();
    } else {
        // Waits through the scheduler first, so that the body can get its turns; the system join
        // then has only the thread's last steps to wait for.
        Join();
        m_pState->thread.join();
    }
}

uint32_t Thread::Id() const { return m_pState->id; }

void Thread::Join() {
    Scheduler::Guard guard = Scheduler::Get().Lock();
    // A suspended body would otherwise never reach its end.
    m_pState->suspensions = 0;
    Scheduler::Get().Changed(guard);
    const auto hasEnded = [this] { return m_pState->ended; };
    Scheduler::Get().Wait(guard, hasEnded, INFINITE);
}

bool Thread::SetPriority(int priority) {
    if (!IsPriority(priority)) return false;
    const Scheduler::Guard guard = Scheduler::Get().Lock();
    m_pState->priority = priority;
    if (m_pState->systemId != 0) ApplyPriority(m_pState->systemId, priority);
    return true;
}

int Thread::Priority() const { return m_pState->priority; }

uint32_t Thread::Suspend() {
    Scheduler::Guard guard = Scheduler::Get().Lock();
    const uint32_t before = m_pState->suspensions++;
    guard.unlock();
    if (Id() == GetCurrentThreadId()) HaltWhileSuspended();
    return before;
}

uint32_t Thread::Resume() {
    Scheduler::Guard guard = Scheduler::Get().Lock();
    // Keeps the unsigned count from wrapping below 0.
    if (m_pState->suspensions == 0) return 0;
    const uint32_t before = m_pState->suspensions--;
    Scheduler::Get().Changed(guard);
    return before;
}

void Thread::HaltWhileSuspended() {
    // A quick way out without the lock; the condition reads the count again under it.
    if (!t_pSuspensions || *t_pSuspensions == 0) return;
    Scheduler::Guard guard = Scheduler::Get().Lock();
    const auto isResumed = [suspensions = t_pSuspensions] { return *suspensions == 0; };
    Scheduler::Get().Wait(guard, isResumed, INFINITE);
}

}  // namespace host
}  // namespace miravune
