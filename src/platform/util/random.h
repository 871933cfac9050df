#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace miravune {

// MT19937 with its seeding of 1998, which is not that of `std::mt19937`. It belongs to its user.
class CRandomMT {
public:
    // Seeds from the clock: two built in the same millisecond give the same numbers.
    CRandomMT();
    explicit CRandomMT(uint32_t seed) { SetSeed(seed); }

    void SetSeed(uint32_t seed);

    uint32_t GenRand() {
        if (m_Index == kWords) _Regenerate();
        return m_Output[m_Index++];
    }

    // Below `limit`. A limit of 0 gives 0 and draws nothing.
    uint32_t Random(uint32_t limit) { return limit == 0 ? 0 : GenRand() % limit; }

private:
    static constexpr size_t kWords = 624;

    void _Regenerate();

    std::array<uint32_t, kWords> m_State;
    std::array<uint32_t, kWords> m_Output;
    size_t m_Index;
};

}  // namespace miravune
