#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/file/byte_reader.h"

namespace miravune {

// Builds the image of a file in memory from little-endian fields.
class CByteWriter {
public:
    // The field's type is always spelt out, so that its width cannot change with the argument's.
    template <std::integral T>
    void Write(std::type_identity_t<T> value) {
        for (size_t i = 0; i < sizeof(T); ++i) m_Bytes.push_back(static_cast<uint8_t>(value >> 8 * i));
    }

    void Bytes(std::span<const uint8_t> bytes) { m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end()); }
    void Text(std::string_view text) { Bytes(AsBytes(text)); }
    void Zeros(size_t count) { m_Bytes.resize(m_Bytes.size() + count); }

    size_t Size() const { return m_Bytes.size(); }
    std::span<const uint8_t> View() const { return m_Bytes; }
    std::vector<uint8_t> Take() { return std::exchange(m_Bytes, {}); }

private:
    std::vector<uint8_t> m_Bytes;
};

}  // namespace miravune
