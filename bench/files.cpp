/*
 * Times a lookup of a bitmap that its folder lacks, and the loading and running of a script, each
 * on a small and a large input. Both cases write their inputs to a temporary folder before the
 * timing starts. They then give CompareSizes a job that returns whether it worked, and a false
 * return fails the case.
 */
#include <chrono>
#include <thread>

#include "areas.h"
#include "measure.h"
#include "platform/file/file.h"
#include "script/adv_command_control.h"
#include "support/host/temp_folder.h"

namespace miravune::bench {
namespace {

void OpenMissingName(State& state) {
    const test::TempFolder folder;
    for (int i = 0; i < 100; ++i) folder.Write("small/" + std::to_string(i) + ".bmp", "");
    for (int i = 0; i < 10'000; ++i) folder.Write("large/" + std::to_string(i) + ".bmp", "");
    // The names of a folder that has only just changed are not remembered.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto miss = [](const char* path) { return !CFile().Load(path); };
    // One miss before the timing, so that a first look at the large folder is not counted.
    miss("large\\missing.bmp");
    CompareSizes(state, miss, "small\\missing.bmp", "large\\missing.bmp");
}

// Counts the commands, and stops after each as a line of text does.
struct Counter final : IAdvTranslatorFactory, IAdvTranslator {
    // The counter hands itself out as the translator, so Release has nothing to free.
    IAdvTranslator* Create(int) override { return this; }
    void Release(IAdvTranslator*) override {}
    AdvCommandResult Execute(CAdvCommand*) override {
        ++commands;
        return AdvCommandResult::AdvanceAndStop;
    }

    int commands = 0;
};

void WriteScript(const char* path, int commands) {
    CAdvCommandControl script;
    script.AddStartNode({.m_NextId = 3});
    // Each node leads to the next id. With 5,000 commands the ids run from 3 to 5002, and the last
    // leads to 5003, which no node has.
    for (int id = 3; id < 3 + commands; ++id) {
        script.AddNode(
            {.m_String = {"A line of text, about as long as most are."}, .m_NextId = id + 1, .m_Id = id});
    }
    script.Save(path);
}

void LoadAndRunScript(State& state) {
    const test::TempFolder folder;
    WriteScript("small", 5'000);
    WriteScript("large", 50'000);
    const auto loadAndRun = [](const char* path) {
        Counter counter;
        CAdvCommandControl script(&counter);
        script.Load(path);
        // Execute stops the script after each command, so it takes many calls to reach the end.
        while (script.Run()) {
        }
        // The start node counts as a node but runs no command.
        return counter.commands == script.GetNodeCount() - 1;
    };
    CompareSizes(state, loadAndRun, "small", "large");
}

}  // namespace

void AddFiles() {
    // Work that grows evenly with the input would show a ratio near 100 here, and near 10 for the
    // script.
    Add("files/missing_name_10000_over_100", OpenMissingName, "ratio 3");
    Add("files/script_50000_over_5000", LoadAndRunScript, "ratio 15");
}

}  // namespace miravune::bench
