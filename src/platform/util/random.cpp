#include "platform/util/random.h"

#include "host/system/clock.h"

namespace miravune {

CRandomMT::CRandomMT() : CRandomMT(host::RandomSeed()) {}

void CRandomMT::SetSeed(uint32_t seed) {
    const auto nextHalf = [&seed] {
        const uint32_t half = seed >> 16;
        seed = 69069 * seed + 1;
        return half;
    };
    for (uint32_t& word : m_State) {
        word = nextHalf() << 16;
        word |= nextHalf();
    }
    m_Index = kWords;
}

void CRandomMT::_Regenerate() {
    constexpr size_t kMiddle = 397;
    for (size_t i = 0; i < kWords; ++i) {
        const uint32_t y = (m_State[i] & 0x80000000) | (m_State[(i + 1) % kWords] & 0x7FFFFFFF);
        m_State[i] = m_State[(i + kMiddle) % kWords] ^ (y >> 1) ^ (y & 1 ? 0x9908B0DF : 0);
    }
    m_Index = 0;
}

}  // namespace miravune
