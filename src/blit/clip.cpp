/*
 * Cuts a same-size blit to what the source, the destination and the clip have in common. Each axis
 * is handled alone by CutSpan in source coordinates, and ClipBlt then moves the result back to the
 * destination.
 */
#include "blit/clip.h"

#include <algorithm>
#include <cstdint>

namespace miravune {
namespace {

// A range of source coordinates and how far it is moved on the destination. These are wide enough for a
// blit at any position.
struct Span {
    int64_t begin;
    int64_t end;
    int64_t shift;
};

// Destination limits are brought into source coordinates by subtracting the shift. With at = -5, a
// source range of 0 to 10 and a clip starting at 0, the shift is -5 and the range becomes 5 to 10,
// drawn at 0.
Span CutSpan(int at, int begin, int end, int clipBegin, int clipEnd, int sourceLength, int destLength) {
    const int64_t shift = int64_t{at} - begin;
    return {std::max<int64_t>({begin, 0, std::max(clipBegin, 0) - shift}),
            std::min<int64_t>({end, sourceLength, std::min(clipEnd, destLength) - shift}), shift};
}

}  // namespace

void ClipBlt(const ISurface* dest, const ISurface* source, POINT& at, RECT& sourceRect, const RECT& clip) {
    const SIZE from = source->GetSizeValue();
    const SIZE to = dest->GetSizeValue();
    const Span x = CutSpan(at.x, sourceRect.left, sourceRect.right, clip.left, clip.right, from.cx, to.cx);
    const Span y = CutSpan(at.y, sourceRect.top, sourceRect.bottom, clip.top, clip.bottom, from.cy, to.cy);

    const auto narrow = [](int64_t value) { return static_cast<int32_t>(value); };
    at = {narrow(x.begin + x.shift), narrow(y.begin + y.shift)};
    const bool crossed = x.begin > x.end || y.begin > y.end;
    sourceRect = crossed ? RECT{} : RECT{narrow(x.begin), narrow(y.begin), narrow(x.end), narrow(y.end)};
}

RECT ClipBltRect(const ISurface* dest, const ISurface* source, POINT at, RECT sourceRect, const RECT& clip) {
    if (!dest || !source) return {};
    ClipBlt(dest, source, at, sourceRect, clip);
    // The size is unchanged by the blit, so the cut source size also measures the destination.
    return sourceRect.IsEmpty() ? RECT{} : MakeRect(at, sourceRect.Size());
}

}  // namespace miravune
