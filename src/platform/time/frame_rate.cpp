/*
 * Schedules frames by a due time that moves on by whole milliseconds, carrying the fraction over
 * so that the rate holds on average. `WaitNextFrame` takes one step, then sleeps if it is early or
 * decides about skipping if it is late.
 */
#include "platform/time/frame_rate.h"

namespace miravune {
namespace {

constexpr int kFractionBits = 16;
constexpr uint32_t kFractionMask = (1u << kFractionBits) - 1;
constexpr uint32_t kOneSecond = 1000u << kFractionBits;

// After a longer stall, racing to catch up would be worse than starting afresh.
constexpr uint32_t kLongestBacklog = 250;

// How many frames behind each regulator stops drawing.
constexpr uint32_t kSkipRegulatorBacklog = 6;
constexpr uint32_t kSleepRegulatorBacklog = 3;

}  // namespace

CFrameRate::CFrameRate(int fps) : m_Fps(fps > 0 ? fps : kDefaultFps) { Reset(); }

uint32_t CFrameRate::GetElapsed() {
    const uint32_t elapsed = m_Timer.GetTotal();
    // At 60 frames a second the limit is 2 * 16 = 32 ms.
    return elapsed < 2 * (m_Interval >> kFractionBits) ? elapsed : Reset();
}

uint32_t CFrameRate::Reset() {
    m_FrameTime = m_Timer.Start();
    m_Interval = kOneSecond / m_Fps;
    m_Fraction = 0;
    m_bSkip = false;
    return 0;
}

void CFrameRate::SetFps(int fps) {
    if (fps < 1 || fps == m_Fps) return;
    m_Fps = fps;
    Reset();
}

uint32_t CFrameRate::PeekStep() const { return (m_Fraction + m_Interval) >> kFractionBits; }

uint32_t CFrameRate::TakeStep() {
    const uint32_t step = PeekStep();
    // At 60 frames a second the interval is 1092266: the first step is 16 and leaves 43690, which
    // makes the second step 17.
    m_Fraction = (m_Fraction + m_Interval) & kFractionMask;
    return step;
}

void CFrameRate::GoOn(uint32_t milliseconds, bool skip) {
    m_FrameTime += milliseconds;
    m_bSkip = skip;
}

void CFrameRate::GoOnLate(uint32_t elapsed, uint32_t step, uint32_t framesBehindToSkip) {
    // Needs `elapsed` to be at least `step`, or the unsigned difference wraps. With a step of 16,
    // an elapsed 66 leaves 50 late and moves the due time by 16; an elapsed 300 is 284 late, so
    // the backlog is dropped and the due time moves to now.
    const uint32_t late = elapsed - step > kLongestBacklog ? 0 : elapsed - step;
    GoOn(elapsed - late, late >= framesBehindToSkip * step);
}

void CFrameRateSkip::WaitNextFrame() {
    // In 64 bits a negative value compares correctly with the unsigned step: -5 against 16 sleeps
    // 21 ms.
    const int64_t elapsed = SinceFrameTime();
    const uint32_t step = TakeStep();
    if (elapsed <= step) {
        host::Sleep(static_cast<uint32_t>(step - elapsed));
        GoOn(step, false);
    } else if (elapsed <= step + PeekStep()) {
        GoOn(PeekStep(), true);
    } else {
        GoOnLate(static_cast<uint32_t>(elapsed), step, kSkipRegulatorBacklog);
    }
}

void CFrameRateSleep::WaitNextFrame() {
    const int64_t elapsed = SinceFrameTime();
    const uint32_t step = TakeStep();
    if (elapsed < step) {
        host::Sleep(static_cast<uint32_t>(step - elapsed));
        GoOn(step, false);
    } else {
        GoOnLate(static_cast<uint32_t>(elapsed), step, kSleepRegulatorBacklog);
    }
}

}  // namespace miravune
