#pragma once

#include <optional>
#include <string>
#include <vector>

// Starts other programs, never through a shell. Texts and paths are as on disk. Any thread.
namespace miravune::host {

struct ProcessRequest {
    // The first is the program, which is looked for on the search path when it has no slash.
    std::vector<std::string> arguments;
    std::string folder;  // Empty for the current one.
};

// False when the program cannot be started; how it ends does not matter.
bool StartProcess(const ProcessRequest& request, bool wait);

struct ProcessResult {
    bool succeeded = false;
    std::string output;
};

// Waits for the program and collects its standard output. Nothing when it cannot be started.
std::optional<ProcessResult> CaptureProcess(const ProcessRequest& request);

}  // namespace miravune::host
