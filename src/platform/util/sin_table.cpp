#include "platform/util/sin_table.h"

#include <cmath>
#include <numbers>

namespace miravune {

CSinTable::CSinTable() {
    for (uint32_t i = 0; i < kSteps; ++i) {
        m_Values[i] = static_cast<int32_t>(std::sin(i * 2 * std::numbers::pi / kSteps) * 65536);
    }
}

}  // namespace miravune
