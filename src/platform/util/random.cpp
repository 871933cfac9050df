#include "platform/util/random.h"

#include <algorithm>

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

// Effects draw a number for nearly every pixel. With the new words laid after the old ones no index wraps,
// so the compiler turns both loops into vector code.
void CRandomMT::_Regenerate() {
    constexpr size_t kMiddle = 397;
    uint32_t words[2 * kWords];
    std::copy(m_State.begin(), m_State.end(), words);
    for (size_t i = 0; i < kWords; ++i) {
        const uint32_t y = (words[i] & 0x80000000) | (words[i + 1] & 0x7FFFFFFF);
        words[kWords + i] = words[i + kMiddle] ^ (y >> 1) ^ (-(y & 1) & 0x9908B0DF);
    }
    for (size_t i = 0; i < kWords; ++i) {
        uint32_t value = m_State[i] = words[kWords + i];
        value ^= value >> 11;
        value ^= (value << 7) & 0x9D2C5680;
        value ^= (value << 15) & 0xEFC60000;
        m_Output[i] = value ^ (value >> 18);
    }
    m_Index = 0;
}

}  // namespace miravune
