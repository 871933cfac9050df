#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace miravune {

static_assert(std::endian::native == std::endian::little, "files and pixels are little-endian");

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reads little-endian fields from bytes that it does not own, and never from outside them. A read
// that does not fit gives zero or nothing and fails the reader for good, so a parser can read a whole
// record and ask `Ok` once.
class CByteReader {
public:
    explicit CByteReader(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

    bool Ok() const { return m_bOk; }
    size_t Position() const { return m_Position; }
    size_t Remaining() const { return m_bOk ? m_Bytes.size() - m_Position : 0; }

    // Whether `count` records of `size` bytes each are there. Ask before allocating for a stored count.
    bool Holds(size_t count, size_t size) const {
        return m_bOk && (size == 0 || count <= Remaining() / size);
    }

    void Seek(size_t position) {
        m_bOk = m_bOk && position <= m_Bytes.size();
        if (m_bOk) m_Position = position;
    }

    void Skip(size_t count) { Bytes(count); }

    std::span<const uint8_t> Bytes(size_t count) {
        m_bOk = m_bOk && count <= Remaining();
        if (!m_bOk) return {};
        m_Position += count;
        return m_Bytes.subspan(m_Position - count, count);
    }

    std::string_view Text(size_t count) { return AsText(Bytes(count)); }

    // A field of `count` bytes, cut at its first NUL.
    std::string_view TextField(size_t count) {
        const std::string_view field = Text(count);
        return field.substr(0, field.find('\0'));
    }

    template <std::integral T>
    T Read() {
        T value{};
        if (const auto bytes = Bytes(sizeof(T)); !bytes.empty()) std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }

private:
    std::span<const uint8_t> m_Bytes;
    size_t m_Position = 0;
    bool m_bOk = true;
};

}  // namespace miravune
