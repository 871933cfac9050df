/*
 * Coarsens a source in one of three ways: overlapping copies for the blur, blocks for the mosaic,
 * and random runs for the scatter and the smear. The blur is a series of alpha blits, while the
 * others go through Coarsen, which checks the call, locks both surfaces and picks the pixel format
 * for the loop. The blur and the runs can touch pixels outside the plain blit area, so each has a
 * function that gives the larger rectangle. Those functions must follow any change to the offsets
 * in the drawing loops.
 */
#include "effects/modes/distort.h"

#include <algorithm>

#include "blit/blt.h"
#include "blit/locked_surface.h"
#include "blit/pixel_blend.h"
#include "blit/row_blend.h"
#include "effects/modes/row_buffer.h"
#include "platform/util/random.h"

namespace miravune {
namespace {

// Each run advances by half its length, so a run of 0 or 1 would leave DrawRuns stuck in place. A
// run of 2 moves it on by one pixel.
constexpr int kShortestRun = 2;

// The part of a rectangle that may be drawn on. A spread can push its edges past the range of an int.
RECT VisiblePart(const EffectCall& call, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    const RECT visible = Intersection(call.clip, call.dst->GetBounds());
    const auto narrow = [](int64_t edge) {
        // Raising a negative edge to 0 loses nothing, as no pixel has a negative coordinate.
        return static_cast<int32_t>(std::clamp<int64_t>(edge, 0, INT32_MAX));
    };
    return Intersection(visible, {narrow(left), narrow(top), narrow(right), narrow(bottom)});
}

// Runs `draw(format, surfaces, area)` when the call is one that a coarsening loop can draw.
template <class Draw>
void Coarsen(const EffectCall& call, Draw draw) {
    // Must come before the test for an opaque source, since a plain blend takes any kind.
    if (call.param <= 0) return call.BltPart(call.srcRect);
    const RECT area = call.Area();
    if (area.IsEmpty() || call.alpha <= 0 || !IsOpaque(call.src)) return;
    const CLockedPair surfaces(call.dst, call.src);
    if (surfaces)
        WithPixelFormat(surfaces.Source().bitCount, [&](auto format) { draw(format, surfaces, area); });
}

// Where the block that holds `at` ends, along one axis.
int BlockEnd(int at, int origin, int blockSize, int limit) {
    // The phase is how far `at` lies inside its block. With an origin of 100 and blocks of 8, x =
    // 100 has phase 4 and its block ends at 104; the next ends at 112. `at` must not lie before
    // the start of the grid, or the remainder turns negative. The 64-bit sum leaves room for a
    // huge block size.
    const int64_t phase = (int64_t{at} - origin + blockSize / 2) % blockSize;
    return static_cast<int>(std::min<int64_t>(at + (blockSize - phase), limit));
}

// Builds one row of blocks in a buffer, then blends that row onto all the lines the blocks cover.
template <class Format>
void DrawMosaic(const EffectCall& call, const CLockedPair& surfaces, const RECT& area) {
    const int blockSize = call.param;
    const int width = area.Width();
    // The clip may cut into the first block, so its width is worked out apart; later blocks follow
    // at whole steps.
    const int firstBlockWidth = BlockEnd(area.left, call.dstPt.x, blockSize, area.right) - area.left;
    CRowBuffer buffer(width * Format::kBytes);
    uint8_t* const blocks = buffer.Data();
    for (int y = area.top; y < area.bottom;) {
        const POINT from = call.SourceOf({area.left, y});
        const uint8_t* source = surfaces.Source().At(from.x, from.y);
        // The step is capped by what is left, so `end` stops at the width. For a width of 20, a
        // first block of 4 and a size of 8, the ends are 4, 12 and 20.
        for (int x = 0, end = firstBlockWidth; x < width; end += std::min(blockSize, width - end)) {
            const uint32_t pixel = Format::Load(source + x * Format::kBytes);
            for (; x < end; ++x) Format::Store(blocks + x * Format::kBytes, pixel);
        }
        // This loop moves `y` on for the outer one, which has no step of its own.
        for (const int end = BlockEnd(y, call.dstPt.y, blockSize, area.bottom); y < end; ++y) {
            BlendRow(Format::kBitCount, surfaces.Dest().At(area.left, y), blocks, ClampWeight(call.alpha),
                     width);
        }
    }
}

enum class RunFill { Ends, Whole };

// Walks along each row in random runs and paints with the source pixel under the middle of each
// run. Rows stay in place; only columns are mixed up.
template <class Format, RunFill Fill>
void DrawRuns(const EffectCall& call, const CLockedPair& surfaces, const RECT& area) {
    const int spread = call.param;
    const uint8_t opacity = static_cast<uint8_t>(ClampWeight(call.alpha));
    // Runs may leave the blit area sideways, so each write is tested against the clip and the
    // destination rather than against `area`.
    const RECT visible = Intersection(call.clip, MakeRect(surfaces.Dest().size));
    const POINT toSource = call.SourceOf(area.TopLeft()) - area.TopLeft();
    const int sourceWidth = surfaces.Source().size.cx;

    CRandomMT random;
    for (int y = area.top; y < area.bottom; ++y) {
        uint8_t* const dest = surfaces.Dest().At(0, y);
        const uint8_t* const source = surfaces.Source().At(0, y + toSource.y);
        int64_t x = int64_t{area.left} + random.Random(spread) - spread / 2;
        while (x < int64_t{area.right} + spread) {
            const int length = std::max<int>(random.Random(spread), kShortestRun);
            const int64_t middle = x + length / 2;
            const int64_t column = middle + toSource.x;
            // The middle may fall outside the source rectangle and is still read, as long as it is
            // inside the surface. Otherwise the run is skipped.
            if (column >= 0 && column < sourceWidth) {
                const uint8_t* pixel = source + column * Format::kBytes;
                if constexpr (Fill == RunFill::Ends) {
                    // For x = 10 and a length of 6, this paints columns 10 and 16, while the whole
                    // fill paints 10 to 15.
                    for (const int64_t at : {x, x + length}) {
                        if (at >= visible.left && at < visible.right)
                            BlendPixel<Format>(dest + at * Format::kBytes, pixel, opacity);
                    }
                } else {
                    const int64_t end = std::min<int64_t>(x + length, visible.right);
                    for (int64_t at = std::max<int64_t>(x, visible.left); at < end; ++at) {
                        BlendPixel<Format>(dest + at * Format::kBytes, pixel, opacity);
                    }
                }
            }
            // The next run starts at this one's middle, so it paints over the second half: after
            // the run from 10 to 16, it starts at 13.
            x = middle;
        }
    }
}

}  // namespace

void BltBlur(const EffectCall& call) {
    const int spread = std::max(call.param, 1);
    const int weight = call.alpha / spread / spread;
    if (weight <= 0) return;
    // Shifts the square of copies back by half the spread, so that it lies around the destination
    // point.
    const POINT first = call.dstPt - POINT{spread / 2, spread / 2};
    for (int y = 0; y < spread; ++y) {
        for (int x = 0; x < spread; ++x) {
            BltAlpha(call.dst, call.src, first + POINT{x, y}, call.srcRect, call.clip, weight);
        }
    }
}

RECT GetBlurRect(const EffectCall& call) {
    if (!call.dst || !call.src) return {};
    // The source's edges cut each copy, so they apply before the rectangle grows.
    const RECT readable = Intersection(call.srcRect, call.src->GetBounds());
    if (readable.IsEmpty()) return {};
    const int64_t spread = std::max(call.param, 0);
    const int64_t left = call.dstPt.x - spread / 2 + readable.left - call.srcRect.left;
    const int64_t top = call.dstPt.y - spread / 2 + readable.top - call.srcRect.top;
    // With a spread of 4 and a destination x of 100, the copies start at 98 to 101. A width of 50
    // then reaches 151, inside the right edge of 98 + 50 + 4 = 152.
    return VisiblePart(call, left, top, left + readable.Width() + spread, top + readable.Height() + spread);
}

void BltMosaic(const EffectCall& call) {
    // The format argument only carries its type into the template; the surfaces and the area are
    // passed through.
    Coarsen(call, [&]<class Format>(Format, const auto&... on) { DrawMosaic<Format>(call, on...); });
}

void BltScatter(const EffectCall& call) {
    Coarsen(call,
            [&]<class Format>(Format, const auto&... on) { DrawRuns<Format, RunFill::Ends>(call, on...); });
}

void BltSmear(const EffectCall& call) {
    Coarsen(call,
            [&]<class Format>(Format, const auto&... on) { DrawRuns<Format, RunFill::Whole>(call, on...); });
}

RECT GetScatterRect(const EffectCall& call) {
    const RECT area = call.Area();
    const int64_t spread = call.param;
    if (area.IsEmpty() || spread <= 0) return area;
    // The last run can start at `area.right + spread - 1`, and its far end is written too. For an
    // area of 100 to 200 and a spread of 10, the rectangle is 95 to 219, and column 218 is the
    // last that a run can reach.
    const int64_t longestRun = std::max<int64_t>(spread - 1, kShortestRun);
    return VisiblePart(call, area.left - spread / 2, area.top, area.right + spread + longestRun, area.bottom);
}

}  // namespace miravune
