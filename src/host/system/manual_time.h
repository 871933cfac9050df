#pragma once

#include <cstdint>
#include <optional>

// The seams through which a test takes over the clock and the random seed.
namespace miravune::host {

// Stops the clock at `now`. The calling thread becomes the driver, and it and every `Thread` that it
// starts from now on, directly or not, take turns: one runs until it sleeps, waits, joins or meets a
// held `Mutex`, and then the next that can go on does, in the order they began to wait, the driver
// last. Only when none can go on does the clock jump, to the earliest time-out. A run is therefore the
// same every time. Other threads read this clock but wait in real time.
void BeginManualTime(uint32_t now);

// Called by the driver. Threads that are still there go on in real time.
void EndManualTime();

// No value gives the seed back to the clock.
void FixRandomSeed(std::optional<uint32_t> seed);

}  // namespace miravune::host
