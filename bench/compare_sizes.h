#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace miravune {

// Times a small and a large job in turns, and shows how many times longer the large one takes.
template <typename Job, typename Input>
void CompareSizes(benchmark::State& state, Job job, Input small, Input large) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::micro> smallTime{}, largeTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool smallWorked = job(small);
        const auto middle = Clock::now();
        if (!job(large) || !smallWorked) state.SkipWithError("the job went wrong");
        smallTime += middle - start;
        largeTime += Clock::now() - middle;
    }
    state.counters["small_us"] = {smallTime.count(), benchmark::Counter::kAvgIterations};
    state.counters["large_us"] = {largeTime.count(), benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = largeTime / smallTime;
}

}  // namespace miravune
