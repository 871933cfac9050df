/*
 * Copies a picture while fetching each pixel from a place moved along the line through the wave's
 * centre. RippleBlt checks and clips, RippleBltLocked holds the surfaces and picks the pixel size,
 * and RippleLoop finds the place to fetch from. For that it takes the ring of a pixel from a table
 * built once, and the strength of that ring from WaveBand, which is worked out anew for each copy.
 */
#include "game/stage/ripple.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "blit/clip.h"
#include "host/canvas/pixel_format.h"
#include "platform/util/sin_table.h"
#include "surface/surface.h"
#include "surface/surface_lock.h"

namespace miravune {
namespace {

constexpr int kTableRows = 600;
constexpr int kTableColumns = 512;
constexpr int kMostRings = 800;
constexpr int kFrontStrength = 6;  // pixels
constexpr int kRingsPerStrength = 16;
constexpr int kPhasePerRing = 16;

// By ring, in 16.16 pixels.
using Amplitudes = std::array<int32_t, kMostRings>;

// Holds distances from the centre, rounded down, for one quarter of the plane: row 3, column 4
// holds 5. The largest entry, at row 599 and column 511, is 787. It must stay below kMostRings,
// because RippleLoop uses the entries unchecked as indices into the amplitudes.
const std::vector<uint16_t>& RingTable() {
    static const std::vector<uint16_t> table = [] {
        std::vector<uint16_t> rings;
        rings.reserve(size_t{kTableRows} * kTableColumns);
        for (int y = 0; y < kTableRows; ++y) {
            for (int x = 0; x < kTableColumns; ++x)
                rings.push_back(static_cast<uint16_t>(std::sqrt(x * x + y * y)));
        }
        return rings;
    }();
    return table;
}

// The front stays on the last ring once it has got there.
Amplitudes WaveBand(int radius, int ringCount) {
    Amplitudes amplitudes{};
    const int front = std::min(radius, ringCount - 1);
    for (int behind = 0; behind < kFrontStrength * kRingsPerStrength && behind <= front; ++behind) {
        // The ring count comes from a surface size and may exceed the array. With 1024 rings and a
        // radius of 850, rings 850 to 800 are passed over and 799 to 755 are filled.
        if (front - behind >= kMostRings) continue;
        // The strength falls by one pixel every 16 rings: 40 rings behind the front the factor is
        // 6 - 40 / 16 = 4, and the sine is taken at step 640.
        amplitudes[front - behind] =
            (kFrontStrength - behind / kRingsPerStrength) * Sin512(behind * kPhasePerRing);
    }
    return amplitudes;
}

template <size_t PixelBytes>
void RippleLoop(ISurface& dest, ISurface& source, POINT centreOffset, POINT at, const RECT& from,
                int radius) {
    const SIZE destSize = dest.GetSizeValue();
    const Amplitudes amplitudes = WaveBand(radius, destSize.cx < from.Height() ? destSize.cy : destSize.cx);
    const RECT bounds = source.GetBounds();
    const POINT centre = from.TopLeft() + centreOffset + POINT{bounds.right / 2, bounds.bottom / 2};
    const uint8_t* const sourceBits = source.GetBits();
    const std::ptrdiff_t sourcePitch = source.GetPitch();

    for (int y = from.top; y < from.bottom; ++y) {
        uint8_t* const row =
            dest.GetBits() + std::ptrdiff_t{at.y + y - from.top} * dest.GetPitch() + at.x * PixelBytes;
        const int dy = y - centre.y;
        // More than 599 rows from the centre the table has no row, and the null pointer makes the
        // whole row a plain copy.
        const uint16_t* const rings =
            std::abs(dy) < kTableRows ? &RingTable()[std::abs(dy) * kTableColumns] : nullptr;
        for (int x = from.left; x < from.right; ++x) {
            const int dx = x - centre.x;
            // Halving dx makes the rings wide: dx 8 and dy 3 read column 4 of row 3, which is ring
            // 5. From a dx of 1024 on, the ring is 0 and the pixel stays in place.
            const int ring = rings && std::abs(dx) / 2 < kTableColumns ? rings[std::abs(dx) / 2] : 0;
            POINT sample{x, y};
            if (const int amplitude = amplitudes[ring]; ring != 0 && amplitude != 0) {
                // With dx 8, dy 3, ring 5 and an amplitude of 2 pixels (131072), the pixel comes
                // from 3 to the right and 1 down. Ring 0 has been ruled out above, as it would
                // divide by zero.
                sample = sample + POINT{dx * amplitude / ring >> 16, dy * amplitude / ring >> 16};
                // A place outside the source has no pixel to give, so the target keeps what it had
                // there.
                if (!bounds.Contains(sample)) continue;
            }
            std::memcpy(row + (x - from.left) * PixelBytes,
                        sourceBits + sample.y * sourcePitch + sample.x * PixelBytes, PixelBytes);
        }
    }
}

void RippleBltLocked(ISurface& dest, ISurface& source, POINT centreOffset, POINT at, const RECT& from,
                     int radius) {
    // Both locks last until the function returns, because RippleLoop works on raw pixel pointers.
    const CSurfaceLock destLock(&dest);
    const CSurfaceLock sourceLock(&source);
    if (!destLock.IsLocked() || !sourceLock.IsLocked() || dest.GetBitCount() != source.GetBitCount()) return;
    WithPixelFormat(source.GetBitCount(), [&]<class Format>(Format) {
        RippleLoop<Format::kBytes>(dest, source, centreOffset, at, from, radius);
    });
}

bool IsUsable(const RECT& rect) { return rect.right >= 0 && rect.bottom >= 0 && !rect.IsEmpty(); }

}  // namespace

void InitRippleTable() { RingTable(); }

void RippleBlt(ISurface* dest, POINT centreOffset, POINT at, ISurface* source, const RECT& sourceRect,
               const RECT& clip, int opacity, int radius) {
    if (!dest || !source || !IsUsable(sourceRect) || !IsUsable(clip)) return;
    if (radius <= 0) {
        dest->_Blt(source, at, sourceRect, clip, opacity);
    } else {
        // Clipping changes the position and the rectangle, while _OnBlt below is given them as
        // they came, so copies are clipped.
        POINT clippedAt = at;
        RECT from = sourceRect;
        ClipBlt(dest, source, clippedAt, from, clip);
        if (!from.IsEmpty()) RippleBltLocked(*dest, *source, centreOffset, clippedAt, from, radius);
    }
    dest->_OnBlt(source, at, sourceRect, clip, opacity, radius,
                 ClipBltRect(dest, source, at, sourceRect, clip));
}

}  // namespace miravune
