/*
 * Gives surfaces their shared default behaviour, built on the virtual accessors that each
 * implementation supplies. Single pixels are checked against the bounds, reached under a lock and
 * converted by the format that matches the bit count. Alpha bytes take a shorter path without lock
 * or format, and whole-surface fills pass to the rectangle versions.
 */
#include "surface/surface.h"

#include <cstddef>

#include "host/canvas/pixel_format.h"
#include "surface/surface_lock.h"

namespace miravune {
namespace {

bool Holds(const ISurface& surface, int x, int y) {
    return surface.IsCreated() && surface.GetBounds().Contains({x, y});
}

// Calls `access` with the surface's format and the address of one pixel, if there is such a pixel.
template <class Access>
void AccessPixel(ISurface& surface, int x, int y, Access access) {
    if (!Holds(surface, x, y)) return;
    // Held until the function returns, because the pixel pointer is valid only while the surface
    // is locked.
    const CSurfaceLock lock(&surface);
    uint8_t* bits = surface.GetBits();
    if (!bits) return;
    WithPixelFormat(surface.GetBitCount(), [&]<class Format>(Format format) {
        // With a pitch of 300 and 3 bytes per pixel, the pixel at x 10, y 2 starts at byte 630.
        access(format, bits + ptrdiff_t{y} * surface.GetPitch() + x * Format::kBytes);
    });
}

// Null outside the surface or without a plane. SetAlpha then does nothing, unlike FillAlpha, which
// creates the plane.
uint8_t* FindAlpha(ISurface& surface, int x, int y) {
    uint8_t* plane = Holds(surface, x, y) ? surface.GetAlphaBits() : nullptr;
    return plane ? plane + ptrdiff_t{y} * surface.GetAlphaPitch() + x : nullptr;
}

}  // namespace

void ISurface::GetSize(int* width, int* height) const {
    const SIZE size = GetSizeValue();
    if (width) *width = size.cx;
    if (height) *height = size.cy;
}

void ISurface::SetPixel(int x, int y, uint32_t rgb) {
    AccessPixel(*this, x, y, [&]<class Format>(Format, uint8_t* at) {
        Format::Store(at, Format::kBytes == 4 ? rgb : Format::FromRgb(rgb));
    });
}

uint32_t ISurface::GetPixel(int x, int y) {
    // Stays 0 when there is no such pixel. At 15 or 16 bits a colour may read back different from
    // the one set, as those formats cannot hold 8 bits per channel.
    uint32_t rgb = 0;
    AccessPixel(*this, x, y, [&]<class Format>(Format, const uint8_t* at) {
        rgb = Format::kBytes == 4 ? Format::Load(at) : Format::ToRgb(Format::Load(at));
    });
    return rgb;
}

void ISurface::SetAlpha(int x, int y, uint8_t alpha) {
    if (uint8_t* at = FindAlpha(*this, x, y)) *at = alpha;
}

uint8_t ISurface::GetAlpha(int x, int y) {
    const uint8_t* at = FindAlpha(*this, x, y);
    return at ? *at : 0;
}

void ISurface::Fill(COLORREF color) {
    const SIZE size = GetSizeValue();
    Fill(color, 0, 0, size.cx, size.cy);
}

void ISurface::FillAlpha(uint8_t alpha) {
    const SIZE size = GetSizeValue();
    FillAlpha(alpha, 0, 0, size.cx, size.cy);
}

// Empty rather than pure, so an implementation overrides only the notifications it needs.
void ISurface::_OnStretchBlt(ISurface*, const RECT&, const RECT&, const RECT&, int, int, RECT) {}

void ISurface::_OnBlt(ISurface*, POINT, const RECT&, const RECT&, int, int, RECT) {}

void ISurface::_OnDrawTransition(ISurface*, ISurface*, POINT, POINT, POINT, SIZE, const RECT&, int, RECT) {}

}  // namespace miravune
