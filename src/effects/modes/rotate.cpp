/*
 * Draws a source rectangle turned about its centre. A bounding box is found by turning the
 * corners, and is then cut to the clip, the destination and the readable part of the source. Each
 * destination pixel left in it is mapped back to a source pixel, so the turned picture has no
 * gaps. The samples of a row are gathered in buffers and painted in one call.
 */
#include "effects/modes/rotate.h"

#include <algorithm>
#include <cstring>

#include "blit/row_buffer.h"
#include "blit/row_painter.h"
#include "host/canvas/pixel_format.h"
#include "platform/util/sin_table.h"

namespace miravune {
namespace {

constexpr int kLastAngle = 1023;

// A rotation in 16.16 fixed point. The sine table has half as many steps as an angle.
class CTurn {
public:
    // Halving the angle drops its lowest bit, so 300 and 301 both use step 150 and give the same
    // turn.
    explicit CTurn(int64_t angle)
        : m_Sin(Sin512(static_cast<uint32_t>(angle >> 1))),
          m_Cos(Cos512(static_cast<uint32_t>(angle >> 1))) {}

    POINT operator()(POINT p) const {
        return {static_cast<int32_t>((p.x * m_Cos - p.y * m_Sin) >> 16),
                static_cast<int32_t>((p.x * m_Sin + p.y * m_Cos) >> 16)};
    }

private:
    int64_t m_Sin;
    int64_t m_Cos;
};

// Rounds down: a width of 5 has its centre at 2. The box and the drawing must share this centre,
// or they would drift apart.
POINT CentreOffset(const RECT& srcRect) { return {srcRect.Width() >> 1, srcRect.Height() >> 1}; }

RECT BoundsAt(const EffectCall& call, int angle) {
    // Drawing maps the destination back onto the source, so the corners go the other way round.
    const CTurn turn(int64_t{kLastAngle} - angle);
    const POINT offset = CentreOffset(call.srcRect);
    const auto [width, height] = call.srcRect.Size();
    RECT box;
    for (const POINT corner : {POINT{0, 0}, POINT{width, 0}, POINT{0, height}, POINT{width, height}}) {
        const POINT at = call.dstPt + offset + turn(corner - offset);
        // Leaves two spare pixels on every side; the right and bottom get one more because those
        // edges are exclusive.
        box = Union(box, {at.x - 2, at.y - 2, at.x + 3, at.y + 3});
    }
    return box;
}

// Cuts the box to the clip and the destination. Where the source rectangle sticks out of its surface, the
// box also loses the same share on that side.
RECT ClipRotatedRect(const EffectCall& call, const RECT& box) {
    const RECT& srcRect = call.srcRect;
    const SIZE source = call.src->GetSizeValue();
    // Scales an overhang in source pixels to the length of the box: 50 of 101 source pixels on a
    // box of 201 cut away 50 * 200 / 100 = 100. A side without an overhang gives a negative value,
    // which the clamp turns into 0. The length must be at least 2, or this divides by zero.
    const auto share = [](int64_t outside, int boxLength, int sourceLength) {
        return static_cast<int>(std::clamp<int64_t>(outside, 0, sourceLength) * (boxLength - 1) /
                                (sourceLength - 1));
    };
    const auto across = [&](int64_t outside) { return share(outside, box.Width(), srcRect.Width()); };
    const auto down = [&](int64_t outside) { return share(outside, box.Height(), srcRect.Height()); };
    return call.VisiblePart(box.left + across(-int64_t{srcRect.left}), box.top + down(-int64_t{srcRect.top}),
                            box.right - across(int64_t{srcRect.right} - source.cx),
                            box.bottom - down(int64_t{srcRect.bottom} - source.cy));
}

template <class Format>
void DrawTurned(const EffectCall& call, const CLockedPair& surfaces, const RECT& area, CTurn turn) {
    const SurfacePixels source = surfaces.Source();
    // Samples are read straight from memory, so they have to stay inside both the source rectangle
    // and its surface.
    const RECT readable = Intersection(call.srcRect, MakeRect(source.size));
    const POINT dstCentre = call.dstPt + CentreOffset(call.srcRect);
    const POINT srcCentre = call.SourceOf(dstCentre);

    CRowPainter painter(surfaces.Dest(), source, call.alpha);
    CRowBuffer pixelRow(area.Width() * Format::kBytes);
    CRowBuffer alphaRow(area.Width());
    uint8_t* const pixels = pixelRow.Data();
    uint8_t* const alpha = alphaRow.Data();
    for (int y = area.top; y < area.bottom; ++y) {
        // Maps a destination pixel to its source pixel by turning its offset from the centre. At
        // the centre itself the offset is 0, so it reads `srcCentre`.
        const auto sampleAt = [=](int x) { return srcCentre + turn(POINT{x, y} - dstCentre); };
        // A row crosses the turned rectangle only once.
        int begin = area.left;
        int end = area.right;
        while (begin < end && !readable.Contains(sampleAt(begin))) ++begin;
        while (begin < end && !readable.Contains(sampleAt(end - 1))) --end;
        // Once both ends are trimmed, the pixels between them can be read without a further test.
        if (begin == end) continue;

        for (int i = 0; i < end - begin; ++i) {
            const POINT from = sampleAt(begin + i);
            std::memcpy(pixels + i * Format::kBytes, source.At(from.x, from.y), Format::kBytes);
            // The alpha row is filled only for a source with an alpha plane.
            if (source.alpha) alpha[i] = *source.AlphaAt(from.x, from.y);
        }
        painter.Paint({begin, y}, pixels, alpha, end - begin);
    }
}

}  // namespace

RECT GetRotatedBounds(const EffectCall& call) { return BoundsAt(call, call.param); }

void BltRotate(const EffectCall& call) {
    // ClipRotatedRect divides by each side less one, so this must come first.
    if (call.srcRect.Width() < 2 || call.srcRect.Height() < 2) return;
    const int angle = std::clamp(call.param, 0, kLastAngle);
    // For a parameter of 0 to 1023 both boxes are the same. Beyond that, the first follows the
    // parameter as given and the second the clamped angle that is drawn, and only their common
    // part is painted.
    const RECT area = Intersection(ClipRotatedRect(call, GetRotatedBounds(call)), BoundsAt(call, angle));
    if (area.IsEmpty()) return;

    const CLockedPair surfaces(call.dst, call.src);
    if (!surfaces) return;
    WithPixelFormat(surfaces.Source().bitCount,
                    [&]<class Format>(Format) { DrawTurned<Format>(call, surfaces, area, CTurn(angle)); });
}

}  // namespace miravune
