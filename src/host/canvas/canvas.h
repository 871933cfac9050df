#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "host/canvas/pixel_memory.h"
#include "host/geometry.h"

namespace miravune::host {

// A top-down buffer of pixels at 15, 16, 24 or 32 bits, its own or someone else's. Colours are
// 0x00RRGGBB. Between depths a channel keeps its high bits and gains zero low bits; the fourth byte
// of a 32-bit pixel is not alpha, and only a copy between 32-bit canvases keeps it. Everything is
// clipped, so any rectangle is safe. A canvas has no lock: one thread uses it at a time.
class Canvas {
public:
    static constexpr int kMaxSide = 1 << 20;
    static constexpr int64_t kMaxPixels = 1 << 27;

    static constexpr bool IsValidSize(SIZE size) {
        return size.cx > 0 && size.cy > 0 && size.cx <= kMaxSide && size.cy <= kMaxSide &&
               int64_t{size.cx} * size.cy <= kMaxPixels;
    }

    Canvas() = default;
    // Black; empty when the size or the depth is not valid or there is no memory.
    Canvas(SIZE size, int bitCount);
    // Borrows pixels, which must outlive it. Bottom-up rows have a negative pitch.
    Canvas(uint8_t* topRow, int pitch, SIZE size, int bitCount);
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;

    bool IsEmpty() const { return m_Layout.topRow == nullptr; }
    SIZE Size() const { return m_Layout.size; }
    RECT Bounds() const { return MakeRect(m_Layout.size); }
    int BitCount() const { return m_Layout.bitCount; }
    int Pitch() const { return m_Layout.pitch; }
    uint8_t* Row(int y) { return m_Layout.topRow + ptrdiff_t{y} * m_Layout.pitch; }
    const uint8_t* Row(int y) const { return m_Layout.topRow + ptrdiff_t{y} * m_Layout.pitch; }

    // Black outside the canvas.
    uint32_t Pixel(POINT at) const;
    void SetPixel(POINT at, uint32_t color);
    void Fill(const RECT& area, uint32_t color);

    // Both return the rectangle of this canvas that they covered, and may copy within one canvas.
    RECT Copy(POINT to, const Canvas& source, const RECT& from);
    // Nearest neighbour. Source pixels that equal `key` at the source's depth are left out.
    RECT Stretch(const RECT& to, const Canvas& source, const RECT& from,
                 std::optional<uint32_t> key = std::nullopt);

private:
    struct Layout {
        uint8_t* topRow = nullptr;
        int pitch = 0;
        SIZE size;
        int bitCount = 0;
    };

    Layout m_Layout;
    PixelMemory m_Owned;
};

}  // namespace miravune::host
