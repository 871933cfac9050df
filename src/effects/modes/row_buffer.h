#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace miravune {

// Uninitialised room for one row of pixels or weights. Any row as wide as a screen stays on the stack.
class CRowBuffer {
public:
    explicit CRowBuffer(size_t bytes) : m_Wide(bytes > sizeof m_Usual ? bytes : 0) {}

    uint8_t* Data() { return m_Wide.empty() ? m_Usual : m_Wide.data(); }

private:
    std::vector<uint8_t> m_Wide;
    alignas(32) uint8_t m_Usual[8192];
};

}  // namespace miravune
