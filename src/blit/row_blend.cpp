/*
 * Routes rows of pixels to the kernel for their depth, and blends in plain C++ where no kernel is
 * used. The plain path cuts a uniform weight into chunks and hands them to the weighted form. The
 * fast path gives the kernels a body of whole groups and then finishes the tail, at 15, 16 and 32
 * bits through the plain path. Nothing is kept between calls.
 */
#include "blit/row_blend.h"

#include <algorithm>
#include <cstring>

#include "blit/kernels/row_kernels.h"
#include "blit/pixel_blend.h"
#include "platform/util/cpu_info.h"

namespace miravune {
namespace {

// The fast rule covers whole groups of this many bytes or pixels; the rest of a row is its tail.
constexpr int kGroup = 8;
// How many pixels get their weights prepared on the stack at a time.
constexpr int kChunk = 256;

// Rounds down to a multiple of eight: 21 gives 16, and 7 gives 0.
constexpr int WholeGroups(int count) { return count - count % kGroup; }

void LerpPixels24(uint8_t* dest, const uint8_t* source, const uint8_t* weights, int count) {
    uint8_t byteWeights[3 * kChunk];
    for (int done = 0; done < count; done += kChunk) {
        // The caller passes a multiple of eight and `kChunk` is one too, so each part still
        // consists of whole groups.
        const int part = std::min(kChunk, count - done);
        // The kernel takes a weight for each byte, so a pixel's weight is repeated for its three
        // channels.
        for (int i = 0; i < part; ++i) std::memset(byteWeights + 3 * i, weights[done + i], 3);
        GetRowKernels().lerpBytesWeighted(dest + 3 * done, source + 3 * done, byteWeights, 3 * part);
    }
}

}  // namespace

void MixRow(int bitCount, uint8_t* out, const uint8_t* a, const uint8_t* b, int weight, int count) {
    const int bytes = BytesPerPixel(bitCount);
    if (weight == 0 || weight == kFullWeight) {
        const uint8_t* whole = weight == 0 ? a : b;
        // When the output already is that input there is nothing to do, and `memcpy` must not be
        // given overlapping ranges.
        if (whole != out) std::memcpy(out, whole, count * bytes);
        return;
    }
    uint8_t weights[kChunk];
    // All chunks share these weights, so they are filled once, and no further than the first chunk
    // needs.
    std::memset(weights, weight, std::min(kChunk, count));
    for (int done = 0; done < count; done += kChunk) {
        const int at = done * bytes;
        MixRowWeighted(bitCount, out + at, a + at, b + at, weights, std::min(kChunk, count - done));
    }
}

void MixRowWeighted(int bitCount, uint8_t* out, const uint8_t* a, const uint8_t* b, const uint8_t* weights,
                    int count) {
    switch (bitCount) {
        case 15: return GetRowKernels().mix555(out, a, b, weights, count);
        case 16: return GetRowKernels().mix565(out, a, b, weights, count);
        case 32: return GetRowKernels().mix32(out, a, b, weights, count);
        // Here pixels are mixed one at a time, without a kernel. A depth that is not listed leaves
        // the output as it was.
        case 24:
            for (int i = 0; i < count; ++i) CrossFadePixel24(out + 3 * i, a + 3 * i, b + 3 * i, weights[i]);
    }
}

void ComposeRow(int bitCount, uint8_t* dest, uint8_t* destAlpha, const uint8_t* source,
                const uint8_t* weights, int count) {
    WithPixelFormat(bitCount, [=]<class Format>(Format) {
        for (int i = 0; i < count; ++i) {
            const int at = i * Format::kBytes;
            BlendPixelToAlphaPlane<Format>(dest + at, source + at, destAlpha + i, weights[i]);
        }
    });
}

bool UsesFastRule() { return (GetCpuFlags() & (kCpuMmx | kCpuSse)) != 0; }

void FastMixRow(int bitCount, uint8_t* out, const uint8_t* a, const uint8_t* b, int weight, int tailWeight,
                int count) {
    const RowKernels& kernels = GetRowKernels();
    const int bytes = BytesPerPixel(bitCount);
    // This counts bytes, so at 24 bits the border can fall inside a pixel: 5 pixels are 15 bytes,
    // and a body of 8 ends after two bytes of the third. That is why the tail is blended by bytes
    // there. With two or four bytes a pixel, the border is always between pixels.
    const int body = WholeGroups(count * bytes);
    const int tail = count * bytes - body;

    if (bytes == 2) {
        (bitCount == 15 ? kernels.lerp555 : kernels.lerp565)(out, a, b, weight, body / bytes);
    } else {
        kernels.lerpBytes(out, a, b, weight, body);
    }
    if (tail == 0) return;
    if (bitCount == 24) {
        kernels.lerpBytes(out + body, a + body, b + body, tailWeight, tail);
    } else {
        // `MixRow` stores its weights in bytes, where 256 would wrap to 0 and give `a` instead of
        // `b`.
        MixRow(bitCount, out + body, a + body, b + body, std::min(tailWeight, kFullWeight), tail / bytes);
    }
}

void FastBlendRowWeighted(int bitCount, uint8_t* dest, const uint8_t* source, const uint8_t* weights,
                          int count) {
    const RowKernels& kernels = GetRowKernels();
    // Groups are counted in pixels here, unlike in `FastMixRow`, so the tail starts on a whole
    // pixel at each depth.
    const int body = WholeGroups(count);
    switch (bitCount) {
        case 15: kernels.lerp555Weighted(dest, source, weights, body); break;
        case 16: kernels.lerp565Weighted(dest, source, weights, body); break;
        case 24: LerpPixels24(dest, source, weights, body); break;
        case 32: kernels.lerp32Weighted(dest, source, weights, body); break;
    }

    const int tail = count - body;
    const int at = body * BytesPerPixel(bitCount);
    if (bitCount != 24) return BlendRowWeighted(bitCount, dest + at, source + at, weights + body, tail);
    // This tail is blended byte by byte, so equal pixels are not spared.
    for (int i = at; i < 3 * count; ++i) {
        // `i` counts bytes from the start of the row, not of the tail, so `i / 3` indexes the full
        // `weights`.
        const int weight = weights[i / 3];
        dest[i] = g_AlphaMulTable[weight][source[i]] + g_AlphaMulTable[kFullWeight - weight][dest[i]];
    }
}

}  // namespace miravune
