#pragma once

#include <cstdint>

// The engine's only clock. Every timed wait is measured by it, so that a test can drive time by hand
// (see manual_time.h). Any thread.
namespace miravune {

// The time-out of a wait without limit.
inline constexpr uint32_t INFINITE = 0xFFFFFFFF;

// Milliseconds from some fixed moment. It wraps after 49 days, so compare differences only.
uint32_t timeGetTime();

// The machine has one steady clock, so this reads the same.
inline uint32_t GetTickCount() { return timeGetTime(); }

namespace host {

void Sleep(uint32_t milliseconds);

// What a new random generator starts from: the clock, unless a test has fixed it.
uint32_t RandomSeed();

}  // namespace host
}  // namespace miravune
