#include "host/desktop/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <mutex>

namespace miravune::host {
namespace {

constexpr int kNoPipe = -1;

// Collects the ends of the programs that nobody waited for, whenever another one is started.
void Abandon(pid_t process) {
    static std::mutex mutex;
    static std::vector<pid_t> abandoned;
    const std::lock_guard lock(mutex);
    std::erase_if(abandoned, [](pid_t old) { return waitpid(old, nullptr, WNOHANG) != 0; });
    abandoned.push_back(process);
}

std::optional<pid_t> Spawn(ProcessRequest request, int outputPipe) {
    if (request.arguments.empty()) return std::nullopt;
    std::vector<char*> arguments;
    for (std::string& argument : request.arguments) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!request.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, request.folder.c_str());
    if (outputPipe != kNoPipe) posix_spawn_file_actions_adddup2(&actions, outputPipe, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    // Signals that this thread blocks must not stay blocked in the program.
    posix_spawnattr_t attributes;
    sigset_t none;
    posix_spawnattr_init(&attributes);
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(process) : std::nullopt;
}

bool EndsWell(pid_t process) {
    int status = 0;
    return TEMP_FAILURE_RETRY(waitpid(process, &status, 0)) == process && status == 0;
}

}  // namespace

bool StartProcess(const ProcessRequest& request, bool wait) {
    const auto process = Spawn(request, kNoPipe);
    if (!process) return false;
    if (wait) {
        EndsWell(*process);
    } else {
        Abandon(*process);
    }
    return true;
}

std::optional<ProcessResult> CaptureProcess(const ProcessRequest& request) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    const auto process = Spawn(request, ends[1]);
    close(ends[1]);
    std::string output;
    char chunk[4096];
    for (ssize_t size = 0; (size = TEMP_FAILURE_RETRY(read(ends[0], chunk, sizeof chunk))) > 0;) {
        output.append(chunk, size);
    }
    close(ends[0]);
    if (!process) return std::nullopt;
    return ProcessResult{EndsWell(*process), std::move(output)};
}

}  // namespace miravune::host
