#pragma once

#include <cstdint>

#include "host/system/clock.h"
#include "host/system/manual_time.h"

namespace miravune::test {

// Drives the engine's clock by hand while it lives. Build it before anything that starts a thread.
//
// The engine's threads then run one at a time, in a fixed order, and only while the test's thread is
// in `Advance`, `Settle` or any wait of the engine. Such a wait moves the clock as far as it needs to,
// so a frame regulator on the test's thread runs without sleeping. Do not wait for an engine thread
// with the standard library's means: it would never get its turn.
class ManualClock {
public:
    explicit ManualClock(uint32_t now = 1000) { host::BeginManualTime(now); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock() { host::EndManualTime(); }

    uint32_t Now() const { return timeGetTime(); }

    // Wakes each thread at the time it is due, and returns when all are waiting again or have ended.
    void Advance(uint32_t milliseconds) { host::Sleep(milliseconds); }

    // Lets the other threads do what they can without time passing.
    void Settle() { Advance(0); }
};

// Every random generator built while it lives starts from `seed`, not from the clock.
class FixedRandomSeed {
public:
    explicit FixedRandomSeed(uint32_t seed) { host::FixRandomSeed(seed); }
    FixedRandomSeed(const FixedRandomSeed&) = delete;
    FixedRandomSeed& operator=(const FixedRandomSeed&) = delete;
    ~FixedRandomSeed() { host::FixRandomSeed(std::nullopt); }
};

}  // namespace miravune::test
