#include "platform/util/text_util.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace miravune {
namespace {

template <typename Map>
std::string MapSingleBytes(std::string_view text, Map map) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); i += host::FirstCharacterLength(text.substr(i))) out[i] = map(out[i]);
    return out;
}

std::string ShiftRange(std::string_view text, char first, char last, char newFirst) {
    return MapSingleBytes(text, [=](char byte) {
        return byte >= first && byte <= last ? static_cast<char>(byte - first + newFirst) : byte;
    });
}

std::string Remove(std::string_view text, std::string_view unwanted) {
    std::string out;
    while (!text.empty()) {
        if (const std::string_view character = TakeCharacter(text); character != unwanted) out += character;
    }
    return out;
}

}  // namespace

std::string ToLowerPath(std::string_view text) { return ShiftRange(text, 'A', 'Z', 'a'); }
std::string ToUpperPath(std::string_view text) { return ShiftRange(text, 'a', 'z', 'A'); }
std::string ToBackslashPath(std::string_view text) { return ShiftRange(text, '/', '/', '\\'); }
std::string ToSlashPath(std::string_view text) { return ShiftRange(text, '\\', '\\', '/'); }

std::string CollapseBackslashes(std::string_view text) {
    std::string out;
    for (bool afterBackslash = false; !text.empty();) {
        const std::string_view character = TakeCharacter(text);
        const bool isBackslash = character == "\\";
        if (!isBackslash || !afterBackslash || out.size() < 2) out += character;
        afterBackslash = isBackslash;
    }
    return out;
}

std::string RemoveBlanks(std::string_view text) { return Remove(text, " "); }
std::string RemoveTabs(std::string_view text) { return Remove(text, "\t"); }
std::string RemoveCarriageReturns(std::string_view text) { return Remove(text, "\r"); }

std::string IntToString(int number) { return std::to_string(number); }

int StringToInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

}  // namespace miravune
