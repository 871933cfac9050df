#pragma once

#include <array>
#include <cstdint>

namespace miravune {

// One turn of the sine in 16.16 fixed point, truncated toward zero. Any thread.
class CSinTable {
public:
    static constexpr uint32_t kSteps = 512;

    static const CSinTable& GetInstance() {
        static const CSinTable table;
        return table;
    }

    int32_t operator[](uint32_t angle) const { return m_Values[angle % kSteps]; }

private:
    CSinTable();

    std::array<int32_t, kSteps> m_Values;
};

// The angle counts 512 steps to the turn, and wraps.
inline int32_t Sin512(uint32_t angle) { return CSinTable::GetInstance()[angle]; }
inline int32_t Cos512(uint32_t angle) { return Sin512(angle + CSinTable::kSteps / 4); }

}  // namespace miravune
