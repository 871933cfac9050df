#include "host/trouble.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "host/code_page.h"

namespace miravune::host {

void ReportTrouble(std::string_view subject, std::string_view reason) {
    std::string line = "miravune: " + ToUtf8(subject) + ": " + ToUtf8(reason);
    // Names come from data files, and must not break the line or steer the terminal.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, '?');
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

}  // namespace miravune::host
