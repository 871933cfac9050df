#pragma once

#include <string>

namespace miravune::host {

// The full path of the running program as the disk spells it: forward slashes, and not the engine's
// code page, which may be unable to express it. Empty when it cannot be found.
std::string NativeProgramPath();

// The arguments of `main` as one line in the engine's code page, those with blanks in double quotes.
std::string JoinCommandLine(int argumentCount, const char* const* arguments);

}  // namespace miravune::host
