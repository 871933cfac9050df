#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/thread/callback.h"

namespace miravune {

// The first object that `main` builds and the last it destroys; there is one at a time. Building it
// runs the start-up handlers. Destroying it waits for every engine thread and runs the shut-down ones.
class CAppInstance {
public:
    static constexpr int kShowNormal = 1;

    // The line begins with the program's own name; `host::JoinCommandLine` makes it.
    explicit CAppInstance(std::string_view commandLine, int showCommand = kShowNormal);
    CAppInstance(const CAppInstance&) = delete;
    CAppInstance& operator=(const CAppInstance&) = delete;
    ~CAppInstance();

private:
    friend std::string GetCommandLineText();
    friend int GetShowCommand();
    friend uint32_t GetCommandArgCount();
    friend std::string GetCommandArg(uint32_t index);

    std::string m_CommandLineText;
    int m_ShowCommand;
    std::vector<std::string> m_Arguments;
};

using HINSTANCE = const CAppInstance*;

// Any thread. Without an instance they give null or nothing.
HINSTANCE GetInstanceHandle();
inline HINSTANCE GetPrevInstanceHandle() { return nullptr; }
int GetShowCommand();

// What follows the program's name.
std::string GetCommandLineText();

// Argument 0 is the program. Every blank outside double quotes separates, so two in a row give an
// empty argument; so does an index out of range.
uint32_t GetCommandArgCount();
std::string GetCommandArg(uint32_t index);

// For static initialisers and the main thread. A handler runs once, in the order of adding.
void AddStartupHandler(std::unique_ptr<function_callback> callback);
void AddShutdownHandler(std::unique_ptr<function_callback> callback);

}  // namespace miravune
