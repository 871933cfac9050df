#pragma once

#include <cstdint>

namespace miravune {

// The vector loops behind `row_blend.h` and the stretches, compiled once for each register width. Every
// set gives the same pixels. They take any count and touch nothing beyond it.
struct RowKernels {
    using Mix = void (*)(uint8_t* out, const uint8_t* a, const uint8_t* b, const uint8_t* weights, int count);
    using Lerp = void (*)(uint8_t* out, const uint8_t* a, const uint8_t* b, int weight, int count);
    using LerpWeighted = void (*)(uint8_t* dest, const uint8_t* source, const uint8_t* weights, int count);

    // The plain rule.
    Mix mix555, mix565, mix32;
    // The fast rule, with one weight from 0 to 256 and with a byte of weight for each element.
    Lerp lerp555, lerp565, lerpBytes;
    LerpWeighted lerp555Weighted, lerp565Weighted, lerp32Weighted, lerpBytesWeighted;

    // `EffectiveAlpha` of each byte.
    void (*fadeAlpha)(uint8_t* out, const uint8_t* alpha, int opacity, int count);
    // Picks 32-bit pixels by `columns`, which must not decrease, from a row of `width` pixels.
    void (*gather32)(uint8_t* out, const uint8_t* row, int width, const int32_t* columns, int count);
    // a + floor((b - a) x fraction / 65536) for each byte of 32-bit pixels, with one fraction or with one
    // for each pixel.
    void (*filter32)(uint8_t* out, const uint8_t* a, const uint8_t* b, uint16_t fraction, int count);
    void (*filter32Weighted)(uint8_t* out, const uint8_t* a, const uint8_t* b, const uint32_t* fractions,
                             int count);
};

// The widest set that the processor runs.
const RowKernels& GetRowKernels();

// 16 bytes at a time, on any processor.
extern const RowKernels g_NarrowKernels;
#if defined(__x86_64__)
// 32 bytes at a time, with AVX2.
extern const RowKernels g_WideKernels;
#endif

}  // namespace miravune
