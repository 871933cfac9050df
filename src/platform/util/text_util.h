#pragma once

#include <string>
#include <string_view>

#include "host/code_page.h"

// Functions over code page 932 text. None of them tests or changes the second byte of a character.
namespace miravune {

constexpr bool IsSJISLeadByte(unsigned char byte) { return host::IsLeadByte(byte); }

using host::TakeCharacter;

// Only ASCII letters change.
[[nodiscard]] std::string ToLowerPath(std::string_view text);
[[nodiscard]] std::string ToUpperPath(std::string_view text);

[[nodiscard]] std::string ToBackslashPath(std::string_view text);
[[nodiscard]] std::string ToSlashPath(std::string_view text);

// Runs of backslashes shrink to one, but the pair that begins a network path stays.
[[nodiscard]] std::string CollapseBackslashes(std::string_view text);

[[nodiscard]] std::string RemoveBlanks(std::string_view text);
[[nodiscard]] std::string RemoveTabs(std::string_view text);
[[nodiscard]] std::string RemoveCarriageReturns(std::string_view text);

std::string IntToString(int number);

// The decimal number that begins the text, after any white space; 0 when there is none. A number out of
// range gives the nearest one in range.
int StringToInt(std::string_view text);

}  // namespace miravune
