#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "support/host/processor_time.h"

// What all benchmarks share. Each is named AREA/WHAT, shows its figures as counters and its limit as its
// label. Counters are of processor time, over all threads, so other programs disturb them little:
//
//     copies  the time as a multiple of `pixels/memcpy`, the copy of one frame, in the same run
//     ratio   a large case over a small one, or a late one over an early one
namespace miravune::bench {

using benchmark::State;

void Add(const std::string& name, std::function<void(State&)> run, const std::string& limit = {});

// Fails the whole run too, as a fixture that finds fault does.
void Fail(State& state, const std::string& reason);

// Adds `pixels/memcpy`. A run that leaves it out takes the same measurement unseen.
void AddFrameCopy();
double InCopies(double seconds);

// With --brief each benchmark only shows that it works, and its figures mean nothing.
inline bool g_bBrief = false;

template <class Work>
double SecondsOf(Work work) {
    const double start = test::ProcessSeconds();
    work();
    return test::ProcessSeconds() - start;
}

// Repeats `work` as often as the run asks, and gives the seconds that it takes once.
template <class Work>
double Repeat(State& state, Work work) {
    const double seconds = SecondsOf([&] {
        for (auto _ : state) {
            work();
            benchmark::ClobberMemory();
        }
    });
    return seconds / static_cast<double>(state.iterations());
}

// Repeats it, and shows that time as `copies`.
template <class Work>
double Time(State& state, Work work) {
    const double seconds = Repeat(state, work);
    state.counters["copies"] = InCopies(seconds);
    return seconds;
}

// Shows the `copies` of the case in question, and its `ratio` to the one it is compared with.
void ShowRatio(State& state, double seconds, double comparedSeconds);

// Shows the `pixels` of one repetition, given those of all.
void ShowPixels(State& state, int64_t pixels);

// Times a job on a small and a large input in turns. The job tells whether it worked.
template <class Job, class Input>
void CompareSizes(State& state, Job job, Input small, Input large) {
    double smallSeconds = 0, largeSeconds = 0;
    bool worked = true;
    for (auto _ : state) {
        smallSeconds += SecondsOf([&] { worked &= job(small); });
        largeSeconds += SecondsOf([&] { worked &= job(large); });
    }
    if (!worked) return Fail(state, "the job went wrong");
    const auto turns = static_cast<double>(state.iterations());
    ShowRatio(state, largeSeconds / turns, smallSeconds / turns);
}

// The value that so large a share of them does not exceed: 0.5 for the median, 1 for the greatest.
double Quantile(std::vector<double> values, double share);

}  // namespace miravune::bench
