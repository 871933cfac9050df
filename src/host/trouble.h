#pragma once

#include <string_view>

namespace miravune::host {

// Writes one line, "miravune: SUBJECT: REASON", to standard error. It is for trouble that a player
// could act on; the subject is the file or device. Both texts are code page 932. Any thread.
void ReportTrouble(std::string_view subject, std::string_view reason);

}  // namespace miravune::host
