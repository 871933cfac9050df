#pragma once

#include <time.h>

// Processor time used so far, in the program and in the kernel. Waiting does not count.
namespace miravune::test {

inline double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

inline double ProcessSeconds() { return SecondsOn(CLOCK_PROCESS_CPUTIME_ID); }
inline double ThreadSeconds() { return SecondsOn(CLOCK_THREAD_CPUTIME_ID); }

}  // namespace miravune::test
