/*
 * Checks a clock that tests move by hand, together with the sleeps, events and mutexes that run on
 * it. While a ManualClock exists, the test thread drives time by advancing it, by a timed wait or
 * by joining a thread, and threads made with Thread::Start wake when their moment comes. One test
 * uses real time instead.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/system/sync.h"
#include "host/system/thread.h"
#include "support/host/manual_clock.h"

namespace miravune::host {
namespace {

using testing::ElementsAre;

TEST(ManualClock, WakesThreadsInOrderAndAtTheirOwnTimes) {
    test::ManualClock clock(0);
    std::vector<std::string> log;
    const auto ticker = [&](std::string name, uint32_t period) {
        return Thread::Start([&log, name, period] {
            for (int i = 0; i < 3; ++i) {
                Sleep(period);
                log.push_back(name + std::to_string(timeGetTime()));
            }
        });
    };
    const auto fast = ticker("a", 10);
    const auto slow = ticker("b", 15);

    clock.Advance(29);
    EXPECT_THAT(log, ElementsAre("a10", "b15", "a20"));
    // Both threads are due at 30. The slow one fell asleep at 15 and the fast one at 20, so the
    // slow one wakes first.
    clock.Advance(1);
    EXPECT_THAT(log, ElementsAre("a10", "b15", "a20", "b30", "a30"));
    slow->Join();
    EXPECT_EQ(clock.Now(), 45u);
}

TEST(ManualClock, AWaitOfTheDriverTakesOnlyAsLongAsItMust) {
    // Starts 16 ticks before the 32-bit counter wraps. The first wait ends at 44; the second is
    // cut short by the event at 84, after 40 of its 60.
    test::ManualClock clock(0xFFFFFFF0);
    Event done;
    const auto thread = Thread::Start([&] {
        Sleep(100);
        done.Set();
    });
    EXPECT_FALSE(done.Wait(60));
    EXPECT_TRUE(done.Wait(60));
    EXPECT_EQ(clock.Now(), 100u - 16);
}

TEST(ManualClock, AThreadAtAHeldMutexLetsTheHolderRun) {
    test::ManualClock clock(0);
    Mutex mutex;
    uint32_t gotItAt = 0;
    std::unique_lock lock(mutex);
    const auto thread = Thread::Start([&] {
        const std::scoped_lock inner(mutex);
        gotItAt = timeGetTime();
        Sleep(30);
    });
    // Must return although the thread is stuck at the mutex. Once unlocked, the thread takes it at
    // 20 and sleeps holding it, so locking again carries the clock to 50.
    clock.Advance(20);
    lock.unlock();
    clock.Settle();
    lock.lock();
    EXPECT_EQ(gotItAt, 20u);
    EXPECT_EQ(clock.Now(), 50u);
}

TEST(ManualClock, ThreadsFromOutsideAndThreadsLeftOverStillWork) {
    Event fromOutside, afterwards;
    std::unique_ptr<Thread> leftOver;
    {
        test::ManualClock clock;
        leftOver = Thread::Start([&] { afterwards.Wait(); });
        // Not made by Thread::Start, so its sleep leaves the manual clock standing. It is joined
        // at the end of the block, before the clock goes.
        const std::jthread outsider([&] {
            Sleep(2);
            fromOutside.Set();
        });
        EXPECT_TRUE(fromOutside.Wait());
        EXPECT_EQ(clock.Now(), 1000u);
    }
    afterwards.Set();
    leftOver->Join();
}

TEST(Clock, ARealWaitLastsAtLeastItsTimeOut) {
    const uint32_t start = timeGetTime();
    EXPECT_FALSE(Event().Wait(5));
    EXPECT_GE(timeGetTime() - start, 5u);
}

TEST(Event, OneSignalEndsOneWaitUnlessItIsManualReset) {
    test::ManualClock clock;
    for (const auto& [kind, expected] :
         {std::pair{Event::Kind::AutoReset, 1}, {Event::Kind::ManualReset, 2}}) {
        Event event(kind);
        int woken = 0;
        const auto wait = [&] { woken += event.Wait(10); };
        const auto first = Thread::Start(wait), second = Thread::Start(wait);
        clock.Settle();
        // Resetting at once must not rob waiters of a manual-reset event: both wake, while an
        // automatic one wakes one and lets the other time out.
        event.Set();
        event.Reset();
        clock.Advance(10);
        EXPECT_EQ(woken, expected);
    }
}

}  // namespace
}  // namespace miravune::host
