/*
 * Reads milliseconds from the scheduler's manual time or else from the steady clock; sleeping and
 * seeding build on the same time.
 */
#include "host/system/clock.h"

#include <atomic>
#include <chrono>

#include "host/system/manual_time.h"
#include "host/system/scheduler.h"
#include "host/system/sync.h"

namespace miravune {

uint32_t timeGetTime() {
    if (const auto now = host::Scheduler::Get().ManualNow()) return *now;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

namespace host {
namespace {

// A fixed seed is a uint32_t widened to 64 bits and so never negative, which keeps even 0xFFFFFFFF
// apart from this mark.
constexpr int64_t kSeedFromClock = -1;
std::atomic<int64_t> g_FixedSeed = kSeedFromClock;

}  // namespace

// Nobody else can reach this temporary event, so only the time-out ends the wait.
void Sleep(uint32_t milliseconds) { Event().Wait(milliseconds); }

uint32_t RandomSeed() {
    const int64_t seed = g_FixedSeed;
    return seed == kSeedFromClock ? timeGetTime() : static_cast<uint32_t>(seed);
}

void FixRandomSeed(std::optional<uint32_t> seed) { g_FixedSeed = seed ? int64_t{*seed} : kSeedFromClock; }

void BeginManualTime(uint32_t now) { Scheduler::Get().BeginManualTime(now); }

void EndManualTime() { Scheduler::Get().EndManualTime(); }

}  // namespace host
}  // namespace miravune
