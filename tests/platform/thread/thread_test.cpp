/*
 * Checks the thread class and the locks, events and lists around it. Where timing matters a
 * ManualClock takes the place of real time, so wakings can be compared to the millisecond, and
 * Settle gives the other threads their turn before a flag is read. Start wraps a lambda as the
 * thread's callback, which stays set, so a later plain Start runs it again.
 */
#include "platform/thread/thread.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>
#include <vector>

#include "platform/thread/com.h"
#include "platform/thread/mutex.h"
#include "platform/thread/thread_list.h"
#include "support/host/manual_clock.h"
#include "support/host/scoped_variable.h"
#include "support/host/temp_folder.h"

namespace miravune {
namespace {

using testing::ElementsAre;

bool Start(CThread& thread, std::function<void()> body) {
    return thread.StartWith(function_callback::Create(std::move(body)));
}

TEST(CriticalLock, CountsAndLetsOthersInWhileItIsLeft) {
    test::ManualClock clock;
    CCriticalSection section;
    CThread other;
    bool entered = false;
    {
        CCriticalLock outer(section);
        CCriticalLock inner(section);
        EXPECT_EQ(section.GetEnterCount(), 2);
        Start(other, [&] {
            CCriticalLock lock(section);
            entered = true;
        });
        inner.Leave();
        // The second Leave of the same lock does nothing: outer still holds the section once, so
        // the other thread stays out.
        inner.Leave();
        clock.Settle();
        EXPECT_FALSE(entered);
        outer.Leave();
        clock.Settle();
        EXPECT_TRUE(entered);
        outer.Enter();
    }
    section.Leave();
    EXPECT_EQ(section.GetEnterCount(), 0);
}

TEST(Event, KeepsItsStateAfterTheSignalIsUsedUp) {
    CThreadStopEvent event;
    event.Set();
    EXPECT_EQ(event.Wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(event.Wait(0), WAIT_TIMEOUT);
    EXPECT_TRUE(event.IsSet());

    event.Create();
    event.Set();
    EXPECT_EQ(event.Wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(event.Wait(0), WAIT_OBJECT_0);
    event.Close();
    event.Reset();
    EXPECT_EQ(event.Wait(0), WAIT_FAILED);
    EXPECT_FALSE(event.IsSet());
}

TEST(Event, WaitsForTheFirstOrForAll) {
    CEvent events[3];
    events[1].Set();
    events[2].Set();
    EXPECT_EQ(WaitForEvents(events, true, 0), WAIT_TIMEOUT);
    // The failed wait for all took no signal, so event 1 is still there; this wait takes that one
    // alone and leaves event 2 for the next wait for all.
    EXPECT_EQ(WaitForEvents(events, false, 0), WAIT_OBJECT_0 + 1);
    events[0].Set();
    events[1].Set();
    EXPECT_EQ(WaitForEvents(events, true, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForEvents(events, false, 0), WAIT_TIMEOUT);
}

TEST(Mutex, IsRecursiveForItsOwnerAndKeepsOtherThreadsOut) {
    const test::TempFolder folder;
    const test::ScopedVariable runtime("XDG_RUNTIME_DIR", folder.Path());
    CMutex first, second;
    EXPECT_EQ(first.Create("name"), CMutex::Result::Created);
    EXPECT_EQ(second.Create("name"), CMutex::Result::AlreadyExists);
    EXPECT_TRUE(second.Lock(0));
    first.Close();

    CEvent refused;
    std::atomic<bool> released = false;
    std::jthread other([&] {
        CMutex mutex;
        mutex.Create("name");
        EXPECT_FALSE(mutex.Lock(0));
        refused.Set();
        EXPECT_TRUE(CMutexLock().Lock("name"));
        EXPECT_TRUE(released);
    });
    // Keeps the mutex held until the other thread has been refused; released is set before Close,
    // so the waiting lock cannot succeed without seeing it.
    refused.Wait(INFINITE);
    released = true;
    second.Close();
    other.join();

    const test::ScopedVariable broken("XDG_RUNTIME_DIR", folder.Path("missing"));
    EXPECT_FALSE(CMutexLock().Lock("name"));
}

TEST(Thread, AStopRequestCutsOneSleepShort) {
    test::ManualClock clock(0);
    CThread thread;
    std::vector<uint32_t> wakings;
    Start(thread, [&] {
        EXPECT_EQ(thread.GetThreadId(), GetCurrentThreadId());
        for (int i = 0; i < 3; ++i) {
            thread.Sleep(100);
            wakings.push_back(timeGetTime());
        }
    });
    // Called from another thread this does not sleep; a 500 ms sleep would let the wakings pass at
    // 100, 200 and 300.
    thread.Sleep(500);
    clock.Advance(130);
    EXPECT_TRUE(thread.IsRunning());
    thread.Stop();
    // The second sleep, due at 200, is cut at 130 by Stop; that uses up the request, so the third
    // runs its full 100 ms, and Stop waits for it.
    EXPECT_THAT(wakings, ElementsAre(100, 130, 230));
    EXPECT_EQ(thread.GetThreadId(), CThread::kNoThreadId);
}

TEST(Thread, ARestartLetsTheEarlierRunUseItsObject) {
    test::ManualClock clock;
    CThread thread;
    std::vector<int> priorities;
    EXPECT_FALSE(thread.SetPriority(THREAD_PRIORITY_LOWEST));
    Start(thread, [&] {
        thread.Sleep(INFINITE);
        priorities.push_back(thread.GetPriority());
        thread.Stop();
    });
    EXPECT_TRUE(thread.SetPriority(THREAD_PRIORITY_HIGHEST));
    EXPECT_FALSE(thread.SetPriority(7));
    // Starting again ends the endless sleep of the first run, which still reads its own raised
    // priority; the new run begins at normal.
    EXPECT_TRUE(thread.Start());
    thread.Stop();
    EXPECT_THAT(priorities, ElementsAre(THREAD_PRIORITY_HIGHEST, THREAD_PRIORITY_NORMAL));
}

TEST(Thread, StandsStillUntilEverySuspensionIsLifted) {
    test::ManualClock clock;
    CThread thread;
    int passes = 0;
    Start(thread, [&] {
        for (; thread.IsRunning(); ++passes) thread.Sleep(10);
    });
    EXPECT_EQ(thread.Suspend(), 0u);
    EXPECT_EQ(thread.Suspend(), 1u);
    // Suspend and Resume return the count before the call; one suspension is left here, so the
    // loop makes no pass in the next 100 ms.
    EXPECT_EQ(thread.Resume(), 2u);
    clock.Advance(100);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(thread.Resume(), 1u);
    clock.Advance(20);
    // The sleep begun before the suspension has run out, so one pass ends at once and two more
    // after 10 and 20 ms.
    EXPECT_EQ(passes, 3);
    thread.Suspend();
    thread.Stop();
}

TEST(Thread, RacingStartsAndStopsNeverOverlapTwoRuns) {
    CThread thread;
    std::atomic<int> running = 0;
    thread.SetDelegate(function_callback::Create([&] {
        EXPECT_EQ(++running, 1);
        while (thread.IsRunning()) thread.Sleep(1000);
        --running;
    }));
    const auto race = [&] {
        for (int i = 0; i < 100; ++i) {
            EXPECT_TRUE(thread.Start());
            if (i % 3 == 0) thread.Stop();
        }
    };
    std::jthread rival(race);
    race();
    rival.join();
    thread.Stop();
    EXPECT_EQ(running, 0);
}

TEST(ThreadList, ShutdownFromAListedThreadWaitsForAllOthers) {
    test::ManualClock clock(0);
    CThreadList list;
    CThread worker, closer;
    const auto startListed = [&](CThread& thread, std::function<void()> body) {
        Start(thread, [&, body] {
            list.Add(&thread);
            body();
            list.Remove(&thread);
        });
    };
    startListed(worker, [&] {
        worker.Sleep(INFINITE);
        host::Sleep(40);
    });
    startListed(closer, [&] {
        // The closer is on the list too and must not wait for itself; the worker's endless sleep
        // is cut but its host::Sleep is not, so this returns at 40.
        EXPECT_TRUE(list.Shutdown());
        EXPECT_EQ(timeGetTime(), 40u);
        host::Sleep(5);
    });
    list.WaitEmpty();
    EXPECT_EQ(clock.Now(), 45u);
    EXPECT_FALSE(list.Shutdown());
}

TEST(Com, IsCountedForEachThread) {
    // Without an earlier initialisation this must not count below 0, or the one still open further
    // down would read as none.
    ComUninitialize();
    EXPECT_TRUE(ComInitialize() && ComInitialize());
    std::jthread([] {
        EXPECT_FALSE(IsComInitialized());
        ComUninitialize();
    }).join();
    ComUninitialize();
    EXPECT_TRUE(IsComInitialized());
    ComUninitialize();
    EXPECT_FALSE(IsComInitialized());
}

}  // namespace
}  // namespace miravune
