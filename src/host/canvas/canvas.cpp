/*
 * Draws, copies and stretches pixels between canvases that may differ in depth. Each method that
 * draws clips first, then has `WithPixelFormat` choose the template code for the depth, so that
 * the loops over pixels need not ask again. Colours pass from one depth to another as 0x00RRGGBB.
 * A canvas that could not be made keeps the default layout, whose depth of 0 selects no code.
 */
#include "host/canvas/canvas.h"

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "host/canvas/pixel_format.h"

namespace miravune::host {
namespace {

template <class Format>
uint32_t Read(const uint8_t* pixel) {
    return Format::ToRgb(Format::Load(pixel));
}

template <class Format>
void Write(uint8_t* pixel, uint32_t color) {
    Format::Store(pixel, Format::FromRgb(color));
}

// `__restrict` promises that the rows do not overlap. Within one canvas `Copy` keeps that promise,
// because equal depths go to `memmove` instead.
template <class To, class From>
void ConvertRow(uint8_t* __restrict to, const uint8_t* __restrict from, int count) {
    int x = 0;
    // The fourth byte that `Format32` loads here is the next pixel's first, and `ToRgb` masks it
    // off. With a count of 1 only the second loop runs.
    if constexpr (From::kBytes == 3) {
        // One word read is far quicker than three bytes, but would overrun at the last pixel.
        for (; x < count - 1; ++x) Write<To>(to + x * To::kBytes, Read<Format32>(from + x * 3));
    }
    for (; x < count; ++x) Write<To>(to + x * To::kBytes, Read<From>(from + x * From::kBytes));
}

// One axis of a stretch: the source coordinate of each destination coordinate that can be drawn.
struct Samples {
    int first = 0;
    std::vector<int> source;

    // Samples outside the source are left out. The source coordinate never falls as `at` rises, so
    // those that stay form one unbroken run, and `first` plus an index gives the destination. An
    // empty or reversed range gives none.
    Samples(int toBegin, int toEnd, int toLimit, int fromBegin, int fromEnd, int fromLimit) {
        if (fromEnd <= fromBegin || toEnd <= toBegin) return;
        const uint64_t toLength = uint64_t(int64_t{toEnd} - toBegin);
        const uint64_t fromLength = uint64_t(int64_t{fromEnd} - fromBegin);
        // Both lengths may reach 2^32, so their product is taken in two parts that cannot overflow.
        const uint64_t whole = fromLength / toLength;
        const uint64_t rest = fromLength % toLength;
        for (int at = std::max(toBegin, 0); at < std::min(toEnd, toLimit); ++at) {
            const uint64_t offset = uint64_t(int64_t{at} - toBegin);
            // Equals offset * fromLength / toLength, rounded down. Stretching 10 pixels onto 4
            // gives whole 2 and rest 2, so offset 3 reads 3 * 2 + 3 * 2 / 4 = 7.
            const int64_t sample = fromBegin + int64_t(offset * whole + offset * rest / toLength);
            if (sample < 0 || sample >= fromLimit) continue;
            if (source.empty()) first = at;
            source.push_back(static_cast<int>(sample));
        }
    }

    int Count() const { return static_cast<int>(source.size()); }
};

}  // namespace

Canvas::Canvas(SIZE size, int bitCount) {
    if (!IsValidSize(size) || !IsPixelDepth(bitCount)) return;
    const int pitch = AlignedPitch(size.cx, bitCount);
    m_Owned = PixelMemory(static_cast<size_t>(size.cy) * pitch);
    if (!m_Owned.Bytes().empty()) m_Layout = {m_Owned.Bytes().data(), pitch, size, bitCount};
}

Canvas::Canvas(uint8_t* topRow, int pitch, SIZE size, int bitCount) {
    if (topRow && IsValidSize(size) && IsPixelDepth(bitCount)) {
        m_Layout = {topRow, pitch, size, bitCount};
    }
}

Canvas::Canvas(Canvas&& other) noexcept { *this = std::move(other); }

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    // The pixels keep their address when `m_Owned` moves, so `topRow` stays right. The other
    // layout is reset, or it would still point at pixels it no longer owns.
    m_Layout = std::exchange(other.m_Layout, {});
    m_Owned = std::move(other.m_Owned);
    return *this;
}

uint32_t Canvas::Pixel(POINT at) const {
    uint32_t color = 0;
    if (Bounds().Contains(at)) {
        WithPixelFormat(BitCount(), [&]<class Format>(Format) {
            color = Read<Format>(Row(at.y) + at.x * Format::kBytes);
        });
    }
    return color;
}

void Canvas::SetPixel(POINT at, uint32_t color) {
    if (!Bounds().Contains(at)) return;
    WithPixelFormat(BitCount(),
                    [&]<class Format>(Format) { Write<Format>(Row(at.y) + at.x * Format::kBytes, color); });
}

void Canvas::Fill(const RECT& area, uint32_t color) {
    const RECT filled = Intersection(area, Bounds());
    if (filled.IsEmpty()) return;
    WithPixelFormat(BitCount(), [&]<class Format>(Format) {
        const int offset = filled.left * Format::kBytes;
        const int length = filled.Width() * Format::kBytes;
        uint8_t* first = Row(filled.top) + offset;
        for (int at = 0; at < length; at += Format::kBytes) Write<Format>(first + at, color);
        for (int y = filled.top + 1; y < filled.bottom; ++y) {
            std::memcpy(Row(y) + offset, first, length);
        }
    });
}

RECT Canvas::Copy(POINT to, const Canvas& source, const RECT& from) {
    const int64_t shiftX = int64_t{to.x} - from.left;
    const int64_t shiftY = int64_t{to.y} - from.top;
    // No side is longer than `kMaxSide`, so a longer shift leaves nothing to copy. This also keeps
    // the casts to `int` in range.
    if (std::abs(shiftX) > kMaxSide || std::abs(shiftY) > kMaxSide) return {};
    const POINT shift{static_cast<int>(shiftX), static_cast<int>(shiftY)};
    // Clipped to the source, shifted, then clipped to this canvas. Taking columns 10 to 20 to -5
    // is a shift of -15: it covers columns 0 to 5 and reads from column 15.
    const RECT area = Intersection(Offset(Intersection(from, source.Bounds()), shift), Bounds());

    WithPixelFormat(BitCount(), [&]<class To>(To) {
        WithPixelFormat(source.BitCount(), [&]<class From>(From) {
            for (int row = 0; row < area.Height(); ++row) {
                // Moving down within one canvas has to start at the bottom.
                const int y = shift.y > 0 && &source == this ? area.bottom - 1 - row : area.top + row;
                uint8_t* out = Row(y) + area.left * To::kBytes;
                const uint8_t* in = source.Row(y - shift.y) + (area.left - shift.x) * From::kBytes;
                // Equal depths keep even the bits that hold no colour, and `memmove` allows for a
                // row that shifts sideways onto itself.
                if constexpr (std::is_same_v<To, From>) {
                    std::memmove(out, in, area.Width() * To::kBytes);
                } else {
                    ConvertRow<To, From>(out, in, area.Width());
                }
            }
        });
    });
    return area;
}

RECT Canvas::Stretch(const RECT& to, const Canvas& source, const RECT& from, std::optional<uint32_t> key) {
    if (&source == this) {
        // Works from a copy, since a pixel written early could be the source of a later one.
        Canvas before(Size(), BitCount());
        before.Copy({}, *this, Bounds());
        return Stretch(to, before, from, key);
    }
    const Samples columns(to.left, to.right, Size().cx, from.left, from.right, source.Size().cx);
    const Samples rows(to.top, to.bottom, Size().cy, from.top, from.bottom, source.Size().cy);
    if (columns.Count() == 0 || rows.Count() == 0) return {};

    WithPixelFormat(BitCount(), [&]<class To>(To) {
        WithPixelFormat(source.BitCount(), [&]<class From>(From) {
            constexpr uint32_t kNoColor = 0xFFFFFFFF;
            // The key loses the same low bits as the stored pixels: at 15 bits 0x00FF00FF becomes
            // 0x00F800F8, and would otherwise match nothing. `ToRgb` leaves the top byte 0, so no
            // pixel equals `kNoColor`.
            const uint32_t skipped = key ? From::ToRgb(From::FromRgb(*key)) : kNoColor;
            for (int row = 0; row < rows.Count(); ++row) {
                uint8_t* out = Row(rows.first + row) + columns.first * To::kBytes;
                const uint8_t* in = source.Row(rows.source[row]);
                for (const int x : columns.source) {
                    const uint32_t color = Read<From>(in + x * From::kBytes);
                    if (color != skipped) Write<To>(out, color);
                    out += To::kBytes;
                }
            }
        });
    });
    return MakeRect({columns.first, rows.first}, {columns.Count(), rows.Count()});
}

}  // namespace miravune::host
