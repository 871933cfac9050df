#pragma once

#include <cstdint>

// Blends of `count` pixels in a row, at 15, 16, 24 or 32 bits. The output may be one of the inputs, but
// must not overlap them otherwise. Nothing outside the `count` pixels is read or written.
//
// There are two rules, which differ by up to two steps of a channel. The plain rule is that of
// `pixel_blend.h`. The fast rule is a + floor((b - a) x weight / 256) for each channel, and for the fourth
// byte of a 32-bit pixel; same-size blits and cross-fades take it when the processor's flags allow.

namespace miravune {

// `CrossFadePixel` with one weight, 0 to 255, or with one for each pixel.
void MixRow(int bitCount, uint8_t* out, const uint8_t* a, const uint8_t* b, int weight, int count);
void MixRowWeighted(int bitCount, uint8_t* out, const uint8_t* a, const uint8_t* b, const uint8_t* weights,
                    int count);

// `BlendPixel` likewise.
inline void BlendRow(int bitCount, uint8_t* dest, const uint8_t* source, int weight, int count) {
    MixRow(bitCount, dest, dest, source, weight, count);
}
inline void BlendRowWeighted(int bitCount, uint8_t* dest, const uint8_t* source, const uint8_t* weights,
                             int count) {
    MixRowWeighted(bitCount, dest, dest, source, weights, count);
}

// `BlendPixelToAlphaPlane` with a weight for each pixel.
void ComposeRow(int bitCount, uint8_t* dest, uint8_t* destAlpha, const uint8_t* source,
                const uint8_t* weights, int count);

// Whether the processor has MMX or SSE. Ask once for each picture.
bool UsesFastRule();

// The fast rule at `weight`, 0 to 256, for each whole group of eight bytes. What is left of the row takes
// `tailWeight`: by the fast rule at 24 bits, and otherwise by the plain one, where 256 counts as 255.
void FastMixRow(int bitCount, uint8_t* out, const uint8_t* a, const uint8_t* b, int weight, int tailWeight,
                int count);

// The fast rule for each whole group of eight pixels, and the plain one for the rest. At 15 and 16 bits a
// weight above 0 counts one more, so 255 copies; at 24 and 32 bits it does not, so 255 over 0 gives 254.
void FastBlendRowWeighted(int bitCount, uint8_t* dest, const uint8_t* source, const uint8_t* weights,
                          int count);

}  // namespace miravune
