#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace miravune::test {

// Polls until the condition holds. False after a time-out that even a loaded machine does not need.
bool Eventually(const std::function<bool()>& condition);

// A child process whose output is kept. It ends with this object, and with the test if that crashes.
class Process {
public:
    // Changes to the test's own environment; no value removes the variable.
    using Environment = std::map<std::string, std::optional<std::string>>;

    Process(const std::vector<std::string>& command, const Environment& environment,
            const std::filesystem::path& folder);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Id() const { return m_Id; }
    void Signal(int signal);
    bool IsRunning();
    // The exit code, or minus the signal that killed it. None when it does not end.
    std::optional<int> WaitForExit();

    // All that it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    int m_Output;
    int m_Errors;
    pid_t m_Id;
    std::optional<int> m_ExitCode;
};

}  // namespace miravune::test
