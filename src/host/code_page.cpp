/*
 * Converts text with `iconv`, after giving pure ASCII back as it is, since both encodings share
 * those bytes. Each function keeps one converter per thread, as two threads must not use a handle
 * at once. `Append` stops at what it cannot convert, and its callers decide what takes that place.
 */
#include "host/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cstring>

namespace miravune::host {
namespace {

// Not "SHIFT_JIS", which turns the backslash into a yen sign.
constexpr const char* kCodePage = "CP932";

class Converter {
public:
    Converter(const char* to, const char* from) : m_Handle(iconv_open(to, from)) {}
    ~Converter() {
        if (IsOpen()) iconv_close(m_Handle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts up to the first character that cannot be converted, and leaves the rest in `text`.
    void Append(std::string_view& text, std::string& out) {
        // Without a converter the text stays whole, so callers treat it as unconvertible and their
        // loops still end.
        if (!IsOpen()) return;
        constexpr size_t kMostGrowth = 4;
        const size_t start = out.size();
        // One byte gives at most four: a half-width kana becomes three bytes in UTF-8, or one
        // `wchar_t` of four. So there is room for the whole text.
        size_t room = text.size() * kMostGrowth;
        out.resize(start + room);
        char* from = const_cast<char*>(text.data());
        char* to = out.data() + start;
        size_t left = text.size();
        iconv(m_Handle, &from, &left, &to, &room);
        out.resize(out.size() - room);
        text.remove_prefix(text.size() - left);
    }

private:
    bool IsOpen() const { return reinterpret_cast<intptr_t>(m_Handle) != -1; }

    iconv_t m_Handle;
};

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

std::string Decode(Converter& converter, std::string_view text, std::string_view replacement) {
    std::string out;
    while (!text.empty()) {
        // One character at a time, so that a bad pair is skipped as the engine counts it.
        std::string_view character = TakeCharacter(text);
        converter.Append(character, out);
        if (!character.empty()) out += replacement;
    }
    return out;
}

}  // namespace

std::string ToCodePage(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    thread_local Converter converter(kCodePage, "UTF-8");
    std::string out;
    while (!utf8.empty()) {
        converter.Append(utf8, out);
        // The remaining bytes of the same character cannot start one, so later turns drop them one
        // by one.
        if (!utf8.empty()) utf8.remove_prefix(1);
    }
    return out;
}

std::string ToUtf8(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    thread_local Converter converter("UTF-8", kCodePage);
    return Decode(converter, text, "\uFFFD");
}

std::u32string ToCodePoints(std::string_view text) {
    if (IsAscii(text)) return {text.begin(), text.end()};
    thread_local Converter converter("WCHAR_T", kCodePage);
    constexpr char32_t kReplacement = U'\uFFFD';
    // The replacement is passed as the four raw bytes of a `char32_t`, to match the units that
    // `WCHAR_T` gives.
    const std::string bytes =
        Decode(converter, text, {reinterpret_cast<const char*>(&kReplacement), sizeof kReplacement});
    std::u32string out(bytes.size() / sizeof(char32_t), 0);
    std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
}

}  // namespace miravune::host
