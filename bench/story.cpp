#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "compare_sizes.h"
#include "game/story/adv_scene.h"
#include "pack/script_builder.h"
#include "support/game/test_game.h"

namespace miravune {
namespace {

constexpr int kLookUps = 10'000;

// The aim of both look-ups is a ratio near 1; a search through the list would give 200.
void ReadRecordOf20000Over100(benchmark::State& state) {
    CReadRecord small, large;
    for (int id = 0; id < 20'000; ++id) {
        if (id < 100) small.SetRead(id, true);
        large.SetRead(id, true);
    }
    // Half are among the last that were read, and half are new.
    const auto lookUp = [&](const CReadRecord* record) {
        const int count = record == &small ? 100 : 20'000;
        int found = 0;
        for (int i = 0; i < kLookUps; ++i) found += record->IsRead(count - 100 + i % 200);
        return found == kLookUps / 2;
    };
    CompareSizes(state, lookUp, &small, &large);
}
BENCHMARK(ReadRecordOf20000Over100)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// Seconds for each look-up in a picture table of so many rows: of its last rows, and of names in no row.
double TimePictureLookUps(int rows) {
    const auto name = [](int row) { return "event\\e" + std::to_string(100'000 + row) + ".bmp"; };
    std::string table = "#p\n";
    for (int row = 0; row < rows; ++row) table += std::to_string(row % 1000) + ',' + name(row) + '\n';
    std::vector<std::string> names;
    for (int row = rows - 100; row < rows + 100; ++row) names.push_back(name(row));

    test::TestGame game;
    game.Folder().Write("cfg/cgview1.txt", table);
    game.Start();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kLookUps; ++i) game.App().SetCGViewSeen(names[i % names.size()]);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kLookUps;
}

void PictureTableOf20000Over100(benchmark::State& state) {
    double small = 1, large = 1;
    for (auto _ : state) {
        small = std::min(small, TimePictureLookUps(100));
        large = std::min(large, TimePictureLookUps(20'000));
    }
    state.counters["small_ns"] = small * 1e9;
    state.counters["large_ns"] = large * 1e9;
    state.counters["ratio"] = large / small;
}
BENCHMARK(PictureTableOf20000Over100)->Iterations(10)->Unit(benchmark::kMillisecond);

// The whole game runs and draws. The aim is a ratio between 0.8 and 1.2.
void SkippingAtTheEndOf20000LinesOverTheStart(benchmark::State& state) {
    constexpr int kLines = 20'000;
    constexpr int kSampled = 2'000;
    test::TestGame game;
    pack::ScenarioBuilder scenario;
    for (int line = 0; line < kLines; ++line) scenario.Text("Name", "Line " + std::to_string(100'000 + line));
    scenario.Save("a.txt");
    pack::FlowBuilder flow;
    flow.Scenario("a.txt");
    flow.Save("cfg\\flow\\0.txt");

    std::vector<double> times;
    for (auto _ : state) {
        game.Start(SceneId::Game);
        game.App().Var(GameVariable::SkipMode) = 1;
        const int32_t& command = game.App().Var(GameVariable::ScenarioCommand);
        for (int line = 0; line < kLines; ++line) {
            const auto start = std::chrono::steady_clock::now();
            if (!game.RunUntil([&command, before = command] { return command != before; })) {
                return state.SkipWithError("the story stands still");
            }
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // The quickest tenth of the lines is the least disturbed by whatever else the machine does.
    const auto cost = [](auto first) {
        std::nth_element(first, first + kSampled / 10, first + kSampled);
        return first[kSampled / 10];
    };
    const double start = cost(times.begin());
    const double end = cost(times.end() - kSampled);
    state.counters["start_us"] = start * 1e6;
    state.counters["end_us"] = end * 1e6;
    state.counters["ratio"] = end / start;
}
BENCHMARK(SkippingAtTheEndOf20000LinesOverTheStart)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace miravune
