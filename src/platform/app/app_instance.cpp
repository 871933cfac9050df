/*
 * Splits the command line into arguments and runs registered handlers at the start and end of the
 * program. One CAppInstance brackets the program's life: its constructor publishes it through
 * g_pInstance and runs the startup handlers, and its destructor runs the shutdown handlers. The
 * free functions read from that instance and give null, 0 or empty text when there is none.
 */
#include "platform/app/app_instance.h"

#include <algorithm>
#include <utility>

#include "platform/thread/thread_list.h"

namespace miravune {
namespace {

using Handlers = std::vector<CRefHandle>;

const CAppInstance* g_pInstance = nullptr;

Handlers& StartupHandlers() {
    // Built on first use, so a static initializer in another file can add a handler before main,
    // whatever the order of initialization.
    static Handlers handlers;
    return handlers;
}

Handlers& ShutdownHandlers() {
    static Handlers handlers;
    return handlers;
}

void RunAndEmpty(Handlers& handlers) {
    // A handler may add another.
    while (!handlers.empty()) {
        // The list is moved out before it is walked, so a handler that adds another does not
        // disturb the loop; the new one runs in the next round.
        for (const CRefHandle& handler : std::exchange(handlers, {})) handler.Invoke();
    }
}

// A quote closes an argument only before a blank or the end; after any other, one character is skipped.
size_t FindClosingQuote(std::string_view line) {
    size_t quote = line.find('"', 1);
    while (quote != line.npos && quote + 1 < line.size() && line[quote + 1] != ' ') {
        // In "a"b" the quote before b does not close, so the argument is a"b. Of a doubled quote
        // the second is the character skipped, and both stay in the argument.
        quote = line.find('"', quote + 2);
    }
    return quote;
}

// Takes the first argument, and the blank after it, off a line that is not empty.
std::string_view TakeArgument(std::string_view& line) {
    std::string_view argument = line;
    size_t end = line.size();
    if (line[0] != '"') {
        argument = line.substr(0, line.find(' '));
        end = argument.size();
    } else if (const size_t quote = FindClosingQuote(line); quote != line.npos) {
        // From "a b" c this takes a b and leaves c. With no closing quote, the whole rest is
        // taken, opening quote included.
        argument = line.substr(1, quote - 1);
        end = quote + 1;
    }
    // The last argument has no blank after it, so the count is held to what is left. A second
    // blank in a row yields an empty argument.
    line.remove_prefix(std::min(end + 1, line.size()));
    return argument;
}

}  // namespace

CAppInstance::CAppInstance(std::string_view commandLine, int showCommand) : m_ShowCommand(showCommand) {
    while (!commandLine.empty()) {
        m_Arguments.emplace_back(TakeArgument(commandLine));
        // What follows the program's name is kept unsplit: game -w 2 gives three arguments and the
        // text -w 2.
        if (m_Arguments.size() == 1) m_CommandLineText = commandLine;
    }
    // Set before the handlers run, so that they can read the arguments.
    g_pInstance = this;
    RunAndEmpty(StartupHandlers());
}

CAppInstance::~CAppInstance() {
    // Engine threads must be gone before the shutdown handlers run. The instance stays readable
    // until those have finished.
    CThreadList::GetInstance().WaitEmpty();
    RunAndEmpty(ShutdownHandlers());
    g_pInstance = nullptr;
}

HINSTANCE GetInstanceHandle() { return g_pInstance; }

int GetShowCommand() { return g_pInstance ? g_pInstance->m_ShowCommand : 0; }

std::string GetCommandLineText() { return g_pInstance ? g_pInstance->m_CommandLineText : ""; }

uint32_t GetCommandArgCount() {
    return g_pInstance ? static_cast<uint32_t>(g_pInstance->m_Arguments.size()) : 0;
}

std::string GetCommandArg(uint32_t index) {
    // With no instance the count is 0, so this test also guards the pointer.
    return index < GetCommandArgCount() ? g_pInstance->m_Arguments[index] : "";
}

void AddStartupHandler(std::unique_ptr<function_callback> callback) {
    // A handler added after the constructor has finished does not run unless another CAppInstance
    // is built.
    StartupHandlers().emplace_back(std::move(callback));
}

void AddShutdownHandler(std::unique_ptr<function_callback> callback) {
    ShutdownHandlers().emplace_back(std::move(callback));
}

}  // namespace miravune
