/*
 * Draws a mosaic by filling a row buffer with blocks of single pixels and blending it onto each
 * line those blocks cover. BlockEnd fixes the grid to the destination point, so moving the clip
 * does not shift the block edges.
 */
#include "effects/modes/mosaic.h"

#include <algorithm>

#include "blit/pixel_blend.h"
#include "blit/row_blend.h"
#include "blit/row_buffer.h"
#include "effects/modes/coarsen.h"

namespace miravune {
namespace {

// Where the block that holds `at` ends, along one axis.
int BlockEnd(int at, int origin, int blockSize, int limit) {
    // With an origin of 50 and blocks of 10, x = 50 has phase 5, so its block ends at 55.
    const int64_t phase = (int64_t{at} - origin + blockSize / 2) % blockSize;
    return static_cast<int>(std::min<int64_t>(at + (blockSize - phase), limit));
}

template <class Format>
void DrawMosaic(const EffectCall& call, const CLockedPair& surfaces, const RECT& area) {
    const int blockSize = call.param;
    const int width = area.Width();
    const int firstBlockWidth = BlockEnd(area.left, call.dstPt.x, blockSize, area.right) - area.left;
    CRowBuffer buffer(width * Format::kBytes);
    uint8_t* const blocks = buffer.Data();
    for (int y = area.top; y < area.bottom;) {
        const POINT from = call.SourceOf({area.left, y});
        // The row is read at the first line left by the clip, so a block cut at the top or left
        // takes its first visible pixel.
        const uint8_t* source = surfaces.Source().At(from.x, from.y);
        for (int x = 0, end = firstBlockWidth; x < width; end += std::min(blockSize, width - end)) {
            const uint32_t pixel = Format::Load(source + x * Format::kBytes);
            for (; x < end; ++x) Format::Store(blocks + x * Format::kBytes, pixel);
        }
        // Moves `y` to the next row of blocks; the outer loop relies on it.
        for (const int end = BlockEnd(y, call.dstPt.y, blockSize, area.bottom); y < end; ++y) {
            BlendRow(Format::kBitCount, surfaces.Dest().At(area.left, y), blocks, ClampWeight(call.alpha),
                     width);
        }
    }
}

}  // namespace

void BltMosaic(const EffectCall& call) {
    Coarsen(call, [&]<class Format>(Format, const auto&... on) { DrawMosaic<Format>(call, on...); });
}

}  // namespace miravune
