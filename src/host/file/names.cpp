#include "host/file/names.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

#include "host/code_page.h"

namespace miravune::host {
namespace {

constexpr char kEscape = '|';
constexpr size_t kEscapeLength = 3;
constexpr std::string_view kNotInCodePage = "\uFFFD";

// Characters that have a meaning in an engine path.
bool IsReserved(std::string_view character) {
    return character.size() == 1 && std::string_view("\\:*?|").find(character[0]) != std::string_view::npos;
}

void AppendEscaped(std::string_view bytes, std::string& out) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    for (const unsigned char byte : bytes) out += {kEscape, kDigits[byte >> 4], kDigits[byte & 15]};
}

// 0 when the text does not begin with a UTF-8 character.
size_t Utf8Length(std::string_view text) {
    const size_t length = std::countl_one(static_cast<unsigned char>(text[0]));
    if (length == 0) return 1;
    if (length == 1 || length > 4 || length > text.size()) return 0;
    const auto continues = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    return std::ranges::all_of(text.substr(1, length - 1), continues) ? length : 0;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const size_t length = Utf8Length(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

// Whether a name that is not UTF-8 can serve as an engine name just as it is.
bool IsRawCodePage(std::string_view name) {
    if (IsUtf8(name) || ToUtf8(name).find(kNotInCodePage) != std::string::npos) return false;
    while (!name.empty()) {
        if (IsReserved(TakeCharacter(name))) return false;
    }
    return true;
}

}  // namespace

std::string ToDiskName(std::string_view engineName) {
    std::string name;
    while (!engineName.empty()) {
        std::string_view piece = engineName.substr(0, FirstCharacterLength(engineName));
        if (piece[0] == kEscape) {
            piece = engineName.substr(0, kEscapeLength);
            uint8_t byte = 0;
            const char* end = std::from_chars(piece.data() + 1, piece.data() + piece.size(), byte, 16).ptr;
            if (static_cast<size_t>(end - piece.data()) != kEscapeLength) return {};
            name += static_cast<char>(byte);
        } else if (IsReserved(piece)) {
            return {};
        } else {
            const std::string character = ToUtf8(piece);
            name += character == kNotInCodePage ? piece : character;
        }
        engineName.remove_prefix(piece.size());
    }
    // An escape must not bring in a separator or a step upward that the engine could not see.
    const bool leavesFolder = name == "." || name == ".." || name.find('/') != std::string::npos;
    return leavesFolder || name.find('\0') != std::string::npos ? std::string() : name;
}

std::string ToEngineName(std::string_view diskName) {
    if (IsRawCodePage(diskName)) return std::string(diskName);
    std::string name;
    while (!diskName.empty()) {
        const std::string_view character = diskName.substr(0, std::max<size_t>(Utf8Length(diskName), 1));
        diskName.remove_prefix(character.size());
        const std::string converted = ToCodePage(character);
        if (!IsReserved(converted) && ToUtf8(converted) == character) {
            name += converted;
        } else {
            AppendEscaped(character, name);
        }
    }
    return name;
}

std::string FoldedName(std::string_view engineName) {
    // In UTF-8, because the code page has two spellings for some characters.
    std::string name = ToDiskName(engineName);
    for (char& byte : name) {
        if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
    }
    return name;
}

}  // namespace miravune::host
