#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace miravune {

// Uninitialised room for one row of pixels, weights or columns. Any row as wide as a screen stays on the
// stack, so that drawing allocates nothing.
template <class Element = uint8_t>
class CRowBuffer {
public:
    explicit CRowBuffer(size_t count) : m_Wide(count > kUsualCount ? count : 0) {}

    Element* Data() { return m_Wide.empty() ? m_Usual : m_Wide.data(); }
    const Element* Data() const { return m_Wide.empty() ? m_Usual : m_Wide.data(); }

private:
    static constexpr size_t kUsualCount = 8192 / sizeof(Element);

    std::vector<Element> m_Wide;
    alignas(32) Element m_Usual[kUsualCount];
};

}  // namespace miravune
