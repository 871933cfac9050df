// Takes Google Benchmark's options, such as --benchmark_filter=pixels/, and --brief. It fails when a
// benchmark could not do its work, and never because of a figure.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "areas.h"
#include "measure.h"

int main(int argumentCount, char** arguments) {
    using namespace miravune::bench;

    std::vector<char*> options(arguments, arguments + argumentCount);
    g_bBrief = std::erase(options, std::string_view("--brief")) > 0;
    // It comes first, so that the caller's own holds over it.
    std::string minTime = g_bBrief ? "--benchmark_min_time=0" : "--benchmark_min_time=0.3";
    options.insert(options.begin() + 1, minTime.data());
    auto optionCount = static_cast<int>(options.size());
    benchmark::Initialize(&optionCount, options.data());
    if (benchmark::ReportUnrecognizedArguments(optionCount, options.data())) return EXIT_FAILURE;

    for (const auto add : {AddFrameCopy, AddBlits, AddTransitions, AddScreen, AddScene, AddText, AddSound,
                           AddMovie, AddFiles, AddRecords, AddGame}) {
        add();
    }
    const size_t run = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return run == 0 || testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
