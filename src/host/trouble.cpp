#include "host/trouble.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "host/code_page.h"

namespace miravune::host {
namespace {

struct Reported {
    std::mutex lock;
    std::set<std::string> keys;
};

Reported& GetReported() {
    // Never destroyed, so that trouble may be reported while the program exits.
    static Reported& reported = *new Reported;
    return reported;
}

bool IsNew(std::string key) {
    const std::scoped_lock guard(GetReported().lock);
    return GetReported().keys.insert(std::move(key)).second;
}

}  // namespace

void ReportTrouble(std::string_view subject, std::string_view reason) {
    std::string line = "miravune: " + ToUtf8(subject) + ": " + ToUtf8(reason);
    // Names come from data files, and must not break the line or steer the terminal.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, '?');
    line += '\n';
    if (IsNew(line)) std::fputs(line.c_str(), stderr);
}

void ReportCommonTrouble(std::string_view subject, std::string_view reason) {
    if (IsNew(std::string(reason)))
        ReportTrouble(subject, std::string(reason) + " (further cases are not listed)");
}

void ForgetTroubles() {
    const std::scoped_lock guard(GetReported().lock);
    GetReported().keys.clear();
}

}  // namespace miravune::host
