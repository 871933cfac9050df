#pragma once

#include <string_view>

namespace miravune::host {

// Writes one line, "miravune: SUBJECT: REASON", to standard error. It is for trouble that a player
// could act on; the subject is the file or device. Both texts are code page 932. Any thread.
// The same line is written only once, however often the program meets the trouble.
void ReportTrouble(std::string_view subject, std::string_view reason);

// The same for a reason that strikes one subject after another, such as a full disk: only the first is named.
void ReportCommonTrouble(std::string_view subject, std::string_view reason);

// For tests: what has been reported is reported again.
void ForgetTroubles();

}  // namespace miravune::host
