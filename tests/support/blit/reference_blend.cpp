/*
 * Works out what blending should give, one colour channel at a time. A bit count selects where the
 * channels lie in a pixel; each function takes them out, does its arithmetic and puts them back.
 * Scaling is the base on which mixing and composing are built, and it rounds down in each share.
 */
#include "support/blit/reference_blend.h"

#include <cmath>
#include <span>

namespace miravune::test {
namespace {

struct Field {
    int shift;
    int bits;

    int Of(uint32_t pixel) const { return static_cast<int>(pixel >> shift) & ((1 << bits) - 1); }
    // Does not mask, so the value must fit in the field's bits.
    uint32_t With(int value) const { return static_cast<uint32_t>(value) << shift; }
};

// Blue, green, red.
std::span<const Field> ColorFields(int bitCount) {
    static constexpr Field k555[] = {{0, 5}, {5, 5}, {10, 5}};
    static constexpr Field k565[] = {{0, 5}, {5, 6}, {11, 5}};
    static constexpr Field kBytes[] = {{0, 8}, {8, 8}, {16, 8}};
    // The tables are static because the span only points to them.
    return bitCount == 15 ? k555 : bitCount == 16 ? k565 : kBytes;
}

constexpr Field kFourthByte{24, 8};

}  // namespace

uint32_t ReferenceScale(int bitCount, uint32_t pixel, int weight) {
    uint32_t scaled = 0;
    for (const Field field : ColorFields(bitCount)) {
        const int value = field.Of(pixel);
        // Up to 16 bits the weight is first cut to 0..31: 128 becomes 16, so 31 gives 16. With
        // 8-bit channels, 200 at 128 gives 100.
        scaled |= field.With(bitCount <= 16 ? value * (weight / 8) / 31 : value * weight / 255);
    }
    return scaled;
}

uint32_t ReferenceMix(int bitCount, uint32_t old, uint32_t a, uint32_t b, int weight) {
    if (weight == 0) return a;
    // Equal colours must skip the sum, whose shares are each rounded down: at weight 100, a 5-bit
    // 10 would become 6 + 3 = 9.
    if (weight == 255 || a == b) return b;
    return (old & 0xFF000000) + ReferenceScale(bitCount, a, 255 - weight) +
           ReferenceScale(bitCount, b, weight);
}

int ReferenceLerpChannel(int a, int b, int weight, int scale) {
    // Floor, not truncation: from 10 to 7 at 128 of 256 is -1.5, which gives 8, not 9.
    return a + static_cast<int>(std::floor(static_cast<double>(b - a) * weight / scale));
}

uint32_t ReferenceLerp(int bitCount, uint32_t a, uint32_t b, int weight, int scale) {
    const auto lerp = [&](Field field) {
        return field.With(ReferenceLerpChannel(field.Of(a), field.Of(b), weight, scale));
    };
    uint32_t mixed = lerp(kFourthByte);
    for (const Field field : ColorFields(bitCount)) mixed |= lerp(field);
    return mixed;
}

PixelAndAlpha ReferenceCompose(int bitCount, PixelAndAlpha dest, uint32_t source, int weight) {
    if (weight <= 0) return dest;
    if (dest.alpha == 0) return {source, weight};
    // With alpha and weight both 128, 63 is left and the total is 191, so the shares are 84 and
    // 170. A weight above 0 keeps the total from being 0.
    const int left = dest.alpha * (255 - weight) / 255;
    const int total = weight + left;
    return {(dest.pixel & 0xFF000000) + ReferenceScale(bitCount, dest.pixel, left * 255 / total) +
                ReferenceScale(bitCount, source, weight * 255 / total),
            total};
}

uint32_t ReferencePixel(int bitCount, uint32_t rgb) {
    uint32_t pixel = 0;
    for (const Field field : ColorFields(bitCount)) {
        // Blue is the lowest byte, as in the field order. 0xFF8000 becomes 0xFC00 in 16 bits.
        pixel |= field.With(static_cast<int>(rgb & 0xFF) >> (8 - field.bits));
        rgb >>= 8;
    }
    return pixel;
}

}  // namespace miravune::test
