#pragma once

#include <string>
#include <string_view>

// Inside the engine, text and paths are code page 932; source files, the disk and the desktop are
// UTF-8. These are the only conversions between the two. They may be called from any thread.
namespace miravune::host {

// Whether the byte and the one after it are one character.
constexpr bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The length in bytes of the first character: 0 for no text, and 1 for a lead byte that ends it.
constexpr size_t FirstCharacterLength(std::string_view text) {
    if (text.empty()) return 0;
    return text.size() > 1 && IsLeadByte(static_cast<unsigned char>(text[0])) ? 2 : 1;
}

// Removes the first character, of one or two bytes, from `text` and returns it.
constexpr std::string_view TakeCharacter(std::string_view& text) {
    const std::string_view character = text.substr(0, FirstCharacterLength(text));
    text.remove_prefix(character.size());
    return character;
}

// Characters that the code page lacks are dropped.
std::string ToCodePage(std::string_view utf8);

// Each character that is not valid in the code page becomes U+FFFD.
std::string ToUtf8(std::string_view text);
std::u32string ToCodePoints(std::string_view text);

}  // namespace miravune::host
