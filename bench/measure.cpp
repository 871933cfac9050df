/*
 * Registers benchmarks and turns their seconds into the figures that they show. The unit is the
 * time to copy one frame, kept in g_CopySeconds: `pixels/memcpy` sets it when it runs, and
 * otherwise InCopies measures it on first need. Later calls in the same run divide by that one
 * value.
 */
#include "measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "pixels/frame.h"

namespace miravune::bench {
namespace {

// Zero means that no copy has been timed yet.
double g_CopySeconds = 0;

struct FrameCopy {
    void operator()() {
        std::memcpy(dest.Ours()->GetBits(), source.Ours()->GetBits(),
                    dest.Ours()->GetPitch() * kScreenSize.cy);
        // Keeps the compiler from dropping copies whose result nobody reads.
        benchmark::ClobberMemory();
    }

    Frame dest{1};
    Frame source{2};
};

}  // namespace

void Add(const std::string& name, std::function<void(State&)> run, const std::string& limit) {
    const auto labelled = [run = std::move(run), limit](State& state) {
        run(state);
        if (!limit.empty()) state.SetLabel("limit: " + limit);
    };
    benchmark::RegisterBenchmark(name.c_str(), labelled)->Unit(benchmark::kMicrosecond);
}

void Fail(State& state, const std::string& reason) {
    // Makes main return a failure, while SkipWithError marks only this benchmark.
    ADD_FAILURE() << reason;
    state.SkipWithError(reason.c_str());
}

void AddFrameCopy() {
    Add("pixels/memcpy", [](State& state) {
        FrameCopy copy;
        // Repeat takes its work by value, and the reference spares copying both frames.
        g_CopySeconds = Repeat(state, std::ref(copy));
        state.counters["copies"] = 1;
    });
}

double InCopies(double seconds) {
    if (g_CopySeconds == 0) {
        constexpr int kCopies = 2000;
        FrameCopy copy;
        const auto copyAll = [&] {
            for (int i = 0; i < kCopies; ++i) copy();
        };
        g_CopySeconds = SecondsOf(copyAll) / kCopies;
    }
    return seconds / g_CopySeconds;
}

void ShowRatio(State& state, double seconds, double comparedSeconds) {
    state.counters["copies"] = InCopies(seconds);
    state.counters["ratio"] = seconds / comparedSeconds;
}

void ShowPixels(State& state, int64_t pixels) {
    state.counters["pixels"] = {static_cast<double>(pixels), benchmark::Counter::kAvgIterations};
}

double Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Takes the nearest rank: of 5 values, a share of 0.5 gives ceil(2.5) - 1, index 2. With no
    // values, or a share of 0, the index wraps round and at() throws.
    return values.at(static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1);
}

}  // namespace miravune::bench
