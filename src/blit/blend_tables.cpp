#include "blit/blend_tables.h"

namespace miravune {

constinit const AlphaMulTable g_AlphaMulTable = [] {
    AlphaMulTable table{};
    for (int i = 0; i <= kFullWeight; ++i) {
        uint8_t* row = table[i].data();
        for (int j = 0; j <= kFullWeight; ++j) row[j] = static_cast<uint8_t>(i * j / kFullWeight);
    }
    return table;
}();

constinit const CBlendTable<Format555> g_BlendTable555;
constinit const CBlendTable<Format565> g_BlendTable565;

}  // namespace miravune
