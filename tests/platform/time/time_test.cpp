/*
 * Checks the stopwatch, the timer thread and the two frame regulators against a ManualClock, so
 * the expected times are exact. Some clocks start at 0 or shortly before the 32-bit wrap, where
 * code that takes 0 for unset or compares raw times would fail. The TimerThread fixture records
 * when its callbacks run, relative to its own start.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "platform/time/frame_rate.h"
#include "platform/time/timer_thread.h"
#include "support/host/manual_clock.h"

namespace miravune {
namespace {

using testing::ElementsAre;

TEST(Timer, AddsUpItsSpansEvenWhenTheClockReadsZero) {
    test::ManualClock clock(0);
    CTimer timer;
    timer.Start();
    clock.Advance(30);
    EXPECT_EQ(timer.Pause(), 30u);
    clock.Advance(100);
    EXPECT_EQ(timer.GetTotal(), 30u);
    // Stop on a paused timer has no open span to return, but the 30 ms stay and Resume builds on
    // them.
    EXPECT_EQ(timer.Stop(), 0u);
    timer.Resume();
    clock.Advance(5);
    EXPECT_EQ(timer.GetTotal(), 35u);
    timer.Set(500);
    clock.Advance(1);
    EXPECT_EQ(timer.GetTotal(), 501u);
}

class TimerThread : public testing::Test {
protected:
    uint32_t Add(
        uint32_t delay, uint32_t interval, uint32_t repeats, std::function<void()> also = [] {}) {
        const auto call = [this, also] {
            m_Calls.push_back(timeGetTime() - kStart);
            also();
        };
        return m_Timer.Add(function_callback::Create(call), delay, interval, repeats);
    }

    // Sixteen milliseconds before the wrap; the unsigned subtraction in Add still gives 28 for a
    // call after it.
    static constexpr uint32_t kStart = 0xFFFFFFF0;
    test::ManualClock m_Clock{kStart};
    std::vector<uint32_t> m_Calls;
    // Declared last so that it is destroyed first, while the vector its callbacks write to still
    // exists.
    CTimerThread m_Timer;
};

TEST_F(TimerThread, KeepsTheScheduleThroughAPause) {
    EXPECT_EQ(m_Timer.Add(nullptr, 0, 0, 0), 0u);
    m_Clock.Advance(3);
    const uint32_t id = Add(10, 15, 0);
    EXPECT_EQ(id, 2u);
    m_Clock.Advance(30);
    // At 33, ten ms are left until the call due at 43; the second Pause changes nothing, and after
    // Resume at 133 the call comes at 143.
    m_Timer.Pause(id);
    m_Clock.Advance(50);
    m_Timer.Pause(id);
    m_Clock.Advance(50);
    m_Timer.Resume(id);
    m_Clock.Advance(10);
    m_Timer.Remove(id);
    m_Clock.Advance(100);
    EXPECT_THAT(m_Calls, ElementsAre(13, 28, 143));
}

TEST_F(TimerThread, FreesACallbackAfterItsLastCall) {
    const auto token = std::make_shared<int>();
    Add(0, 5, 2, [token] {});
    m_Clock.Advance(5);
    EXPECT_EQ(token.use_count(), 1);
    m_Clock.Advance(50);
    EXPECT_THAT(m_Calls, ElementsAre(0, 5));
}

TEST_F(TimerThread, ACallbackMayRemoveItselfAndOthersThatAreDue) {
    Add(10, 10, 0, [&] {
        // The other callback is due at the same moment and must not run once removed; the new one
        // comes 7 ms later, at 17.
        m_Timer.RemoveAll();
        Add(7, 0, 1);
    });
    Add(10, 10, 0);
    m_Clock.Advance(100);
    EXPECT_THAT(m_Calls, ElementsAre(10, 17));
}

TEST_F(TimerThread, ACallbackThatOverrunsIsDueButDoesNotCatchUp) {
    Add(0, 10, 4, [&] { host::Sleep(m_Calls.size() == 1 ? 35 : 0); });
    m_Clock.Advance(200);
    // The first call lasts until 35; the runs missed at 10, 20 and 30 are dropped, one call
    // follows at 36 and the interval counts from there.
    EXPECT_THAT(m_Calls, ElementsAre(0, 36, 46, 56));
}

TEST_F(TimerThread, StopsOnRequestAndCanBeStartedAgain) {
    m_Timer.RequestStop();
    Add(10, 10, 1);
    m_Clock.Advance(30);
    m_Timer.Start();
    m_Clock.Settle();
    EXPECT_THAT(m_Calls, ElementsAre(30));
}

TEST(FrameRate, SixtyFramesTake999MillisecondsAcrossTheWrap) {
    test::ManualClock clock(0xFFFFFF00);
    CFrameRateSkip rate;
    std::vector<uint32_t> lengths;
    for (int frame = 0; frame < 60; ++frame) {
        const uint32_t start = clock.Now();
        rate.SetFps(60);
        clock.Advance(3);
        rate.WaitNextFrame();
        EXPECT_FALSE(rate.IsSkipFrame());
        lengths.push_back(clock.Now() - start);
    }
    EXPECT_THAT(std::span(lengths).first(6), ElementsAre(16, 17, 16, 17, 17, 16));
    EXPECT_EQ(clock.Now() - 0xFFFFFF00, 999u);
}

struct LateCase {
    uint32_t late;
    bool skips;
    uint32_t nextSleep;
};

template <class Rate>
void ExpectWhenLate(std::initializer_list<LateCase> cases) {
    test::ManualClock clock;
    for (const LateCase& expected : cases) {
        SCOPED_TRACE(expected.late);
        Rate rate;
        clock.Advance(16 + expected.late);
        const uint32_t start = clock.Now();
        rate.WaitNextFrame();
        EXPECT_EQ(rate.IsSkipFrame(), expected.skips);
        EXPECT_EQ(clock.Now(), start);
        rate.WaitNextFrame();
        EXPECT_EQ(clock.Now() - start, expected.nextSleep);
    }
}

TEST(FrameRate, EachRegulatorHasItsOwnRuleForLateFrames) {
    // Five ms late, this one skips and then sleeps 13, while CFrameRateSleep below does not skip
    // and sleeps 12; at 251 both forget the lateness and wait a full 17.
    ExpectWhenLate<CFrameRateSkip>({{0, false, 17},
                                    {5, true, 13},
                                    {17, true, 1},
                                    {18, false, 0},
                                    {95, false, 0},
                                    {96, true, 0},
                                    {250, true, 0},
                                    {251, false, 17}});
    ExpectWhenLate<CFrameRateSleep>({{5, false, 12}, {47, false, 0}, {48, true, 0}, {251, false, 17}});
}

TEST(FrameRate, MeasuringTwoFramesOfWorkRestartsTheSchedule) {
    test::ManualClock clock(0);
    CFrameRateSkip rate(50);
    rate.Start();
    clock.Advance(39);
    EXPECT_EQ(rate.GetElapsed(), 39u);
    clock.Advance(1);
    EXPECT_EQ(rate.GetElapsed(), 0u);
    rate.SetFps(0);
    rate.WaitNextFrame();
    // A rate of 0 is ignored: the schedule restarted at 40 and the frame still lasts 1000 / 50 =
    // 20 ms.
    EXPECT_EQ(clock.Now(), 60u);
}

}  // namespace
}  // namespace miravune
