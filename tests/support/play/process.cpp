/*
 * Runs a command in a forked child whose standard output and errors go to two memory files that
 * the parent can read at any time. The files are made before the fork, so both sides hold them,
 * and the child never returns from the constructor. Once the child has been reaped its exit code
 * is stored, and that stored value decides whether signals, waits and the destructor still touch
 * the process id.
 */
#include "support/play/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace miravune::test {
namespace {

using namespace std::chrono_literals;

constexpr int kCannotRun = 127;

int MakeMemoryFile() {
    const int file = memfd_create("output", MFD_CLOEXEC);
    // Parent and child share one file offset, which ReadAll moves; appending makes the child's
    // writes land at the end regardless.
    fcntl(file, F_SETFL, O_APPEND);
    return file;
}

std::string ReadAll(int file) {
    std::string text(static_cast<size_t>(lseek(file, 0, SEEK_END)), '\0');
    text.resize(static_cast<size_t>(std::max<ssize_t>(0, pread(file, text.data(), text.size(), 0))));
    return text;
}

[[noreturn]] void Become(std::vector<std::string> command, const Process::Environment& environment,
                         const std::filesystem::path& folder) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const auto& [name, value] : environment) {
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    // The folder changes first, so a relative command path counts from it. execvp returns only on
    // failure, which leads to the message below.
    if (chdir(folder.c_str()) == 0) execvp(arguments[0], arguments.data());
    dprintf(STDERR_FILENO, "cannot run %s\n", arguments[0]);
    _exit(kCannotRun);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 30s;
    // Pauses run 1, 2, 4, 8, 16, then 25 ms; a condition that already holds costs no sleep.
    for (auto pause = 1ms; !condition(); pause = std::min(2 * pause, 25ms)) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, const Environment& environment,
                 const std::filesystem::path& folder)
    : m_Output(MakeMemoryFile()), m_Errors(MakeMemoryFile()), m_Id(fork()) {
    // A failed fork counts as ended, which keeps -1 away from kill and waitpid, where it means
    // many processes.
    if (m_Id < 0) m_ExitCode = kCannotRun;
    if (m_Id != 0) return;
    dup2(m_Output, STDOUT_FILENO);
    dup2(m_Errors, STDERR_FILENO);
    Become(command, environment, folder);
}

Process::~Process() {
    Signal(SIGKILL);
    WaitForExit();
    close(m_Output);
    close(m_Errors);
}

void Process::Signal(int signal) {
    if (IsRunning()) kill(m_Id, signal);
}

bool Process::IsRunning() {
    int status = 0;
    if (!m_ExitCode && waitpid(m_Id, &status, WNOHANG) == m_Id) {
        // An exit with 3 gives 3; death by SIGKILL gives -9.
        m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return !m_ExitCode;
}

std::optional<int> Process::WaitForExit() {
    Eventually([&] { return !IsRunning(); });
    return m_ExitCode;
}

std::string Process::Output() const { return ReadAll(m_Output); }

std::string Process::Errors() const { return ReadAll(m_Errors); }

}  // namespace miravune::test
