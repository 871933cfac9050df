/*
 * Fills one picture of seeded noise in three forms, for the project's surface, pixman and SDL, so
 * that their blits work on like pixels. Pixman gets colors already multiplied by alpha, and SDL
 * gets them straight, as each expects.
 */
#include "pixels/frame.h"

#include <random>

#include "blit/pixel_blend.h"

namespace miravune::bench {

Frame::Frame(uint32_t seed, SIZE size, TransparencyKind kind) {
    const bool translucent = kind == TransparencyKind::AlphaPlane;
    m_Surface.Create(size.cx, size.cy, 32, false);
    m_Surface.SetAlphaEnabled(translucent);
    // Rows have no padding, which lets the loops below step through both buffers without a jump
    // between rows.
    const int pitch = size.cx * Format32::kBytes;
    m_PixmanPixels = host::PixelMemory(static_cast<size_t>(pitch) * size.cy);
    m_SdlPixels = host::PixelMemory(static_cast<size_t>(pitch) * size.cy);
    auto* premultiplied = reinterpret_cast<uint32_t*>(m_PixmanPixels.Bytes().data());
    auto* straight = reinterpret_cast<uint32_t*>(m_SdlPixels.Bytes().data());
    // Neither this image nor the SDL surface copies or owns its pixels, so both buffers must
    // outlive them.
    m_pPixman.reset(pixman_image_create_bits(translucent ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, size.cx,
                                             size.cy, premultiplied, pitch));
    m_pSdl.reset(SDL_CreateRGBSurfaceWithFormatFrom(
        straight, size.cx, size.cy, 32, pitch,
        translucent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888));

    std::mt19937 random(seed);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            // A translucent frame draws a second number for alpha, from 64 to 254, so its colors
            // differ from those of an opaque frame with the same seed.
            const uint32_t rgb = random() & Format32::kColorMask;
            // High enough that no opacity of the benchmarks takes it down to 0.
            const uint8_t alpha = translucent ? 64 + random() % 191 : kFullWeight;
            m_Surface.SetPixel(x, y, rgb);
            m_Surface.SetAlpha(x, y, alpha);
            *premultiplied++ = uint32_t{alpha} << 24 | ScalePixel<Format32>(rgb, alpha);
            *straight++ = uint32_t{alpha} << 24 | rgb;
        }
    }
}

void Frame::Composite(pixman_op_t op, pixman_image_t* source, pixman_image_t* mask) {
    const SIZE size = m_Surface.GetSizeValue();
    // Covers the whole destination from its top left corner; a smaller source needs a transform to
    // fill it.
    pixman_image_composite32(op, source, mask, Pixman(), 0, 0, 0, 0, 0, 0, size.cx, size.cy);
}

PixmanImage SolidMask(uint8_t alpha) {
    // Multiplying by 0x101 repeats the byte to fill 16 bits: 100 (0x64) becomes 0x6464, and 255
    // becomes 0xFFFF.
    const pixman_color_t color{.alpha = static_cast<uint16_t>(alpha * 0x101)};
    return PixmanImage(pixman_image_create_solid_fill(&color));
}

}  // namespace miravune::bench
