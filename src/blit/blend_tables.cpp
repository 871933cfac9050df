/*
 * Computes the blend tables in a single compile-time function, then copies each into its own
 * constant global.
 */
#include "blit/blend_tables.h"

namespace miravune {

namespace {

struct BlendTables {
    CBlendTable<Format555> blend555;
    CBlendTable<Format565> blend565;
    AlphaMulTable alphaMul{};
};

consteval BlendTables InitBlendTables() {
    BlendTables tables;
    for (int i = 0; i <= kFullWeight; ++i) {
        uint8_t* row = tables.alphaMul[i].data();
        // The product is taken as an int, so it cannot overflow before the division: 128 x 128 /
        // 255 gives 64.
        for (int j = 0; j <= kFullWeight; ++j) row[j] = static_cast<uint8_t>(i * j / kFullWeight);
    }
    return tables;
}

constexpr BlendTables kTables = InitBlendTables();

}  // namespace

constinit const CBlendTable<Format555> g_BlendTable555 = kTables.blend555;
constinit const CBlendTable<Format565> g_BlendTable565 = kTables.blend565;
constinit const AlphaMulTable g_AlphaMulTable = kTables.alphaMul;

}  // namespace miravune
