/*
 * Finds the program's path through procfs, and joins the arguments of main into one line.
 */
#include "host/system/program.h"

#include <filesystem>
#include <span>

#include "host/code_page.h"

namespace miravune::host {

std::string NativeProgramPath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

std::string JoinCommandLine(int argumentCount, const char* const* arguments) {
    std::string line;
    for (const char* native : std::span(arguments, argumentCount)) {
        const std::string argument = ToCodePage(native);
        // Without quotes an empty argument would vanish. The arguments a, b c and an empty one
        // become: a "b c" ""
        const bool needsQuotes =
            argument.empty() || argument[0] == '"' || argument.find(' ') != argument.npos;
        if (!line.empty()) line += ' ';
        line += needsQuotes ? '"' + argument + '"' : argument;
    }
    return line;
}

}  // namespace miravune::host
