#pragma once

// wide_kernels.cpp must include each of these too, ahead of this file.
#include <cstdint>
#include <cstring>

#include "blit/kernels/row_kernels.h"
#include "host/canvas/pixel_format.h"

namespace miravune {

// The loops of `RowKernels`, written once over the compiler's vector types. `Lanes` gives those types and
// the few steps that depend on the instruction set. All arithmetic is in 16-bit words: bytes are worked
// on as the low and the high halves of words, which needs no unpacking.
template <class Lanes>
class VectorLoops {
    using Bytes = typename Lanes::Bytes;
    using Words = typename Lanes::Words;
    using Dwords = typename Lanes::Dwords;
    static constexpr int kSize = sizeof(Bytes);

    template <class Vector = Words>
    static Vector Load(const void* at) {
        Vector vector;
        std::memcpy(&vector, at, kSize);
        return vector;
    }

    template <class Vector>
    static void Store(void* at, Vector vector) {
        std::memcpy(at, &vector, kSize);
    }

    static Words Splat(int value) { return Words{} + static_cast<uint16_t>(value); }

    template <int Count>
    static bool AllZero(const uint8_t* at) {
        uint64_t chunks[(Count + 7) / 8] = {};
        std::memcpy(chunks, at, Count);
        uint64_t any = 0;
        for (const uint64_t chunk : chunks) any |= chunk;
        return any == 0;
    }

    // Runs `step(out, a, b, weights)` on each whole vector of a row, and on padded copies of what is left.
    // An element has `PixelBytes` bytes of picture and `WeightBytes` of weight.
    template <int PixelBytes, int WeightBytes, class Step>
    static void Walk(uint8_t* out, const uint8_t* a, const uint8_t* b, const uint8_t* weights, int count,
                     Step step) {
        constexpr int kStride = kSize / PixelBytes;
        for (; count >= kStride; count -= kStride) {
            step(out, a, b, weights);
            out += kSize;
            a += kSize;
            b += kSize;
            weights += kStride * WeightBytes;
        }
        if (count <= 0) return;
        uint8_t outRest[kSize] = {}, aRest[kSize] = {}, bRest[kSize] = {}, weightsRest[kSize] = {};
        const int bytes = count * PixelBytes;
        std::memcpy(outRest, out, bytes);
        std::memcpy(aRest, a, bytes);
        std::memcpy(bRest, b, bytes);
        if constexpr (WeightBytes > 0) std::memcpy(weightsRest, weights, count * WeightBytes);
        step(outRest, aRest, bRest, weightsRest);
        std::memcpy(out, outRest, bytes);
    }

    // Applies `mix(a, b)` to each channel of 16-bit pixels, or to each byte of wider ones.
    template <class Format, class Mix>
    static Words EachChannel(Words a, Words b, Mix mix) {
        if constexpr (Format::kBytes == 2) {
            const auto channel = [&](int shift, uint16_t max) {
                return mix(a >> shift & max, b >> shift & max) << shift;
            };
            return channel(Format::kRedShift, Format::kRedBlueMax) |
                   channel(Format::kGreenShift, Format::kGreenMax) | channel(0, Format::kRedBlueMax);
        } else {
            return mix(a & 0xFF, b & 0xFF) | mix(a >> 8, b >> 8) << 8;
        }
    }

    // The difference may wrap around, but the sum always fits.
    static Words LerpChannel(Words a, Words b, Words weight) { return ((a << 8) + (b - a) * weight) >> 8; }

    template <class Format>
    static Words LerpPixels(Words a, Words b, Words weight) {
        return EachChannel<Format>(a, b, [=](Words x, Words y) { return LerpChannel(x, y, weight); });
    }

    // Read as signed, a fraction of a half or more is a whole too small, so the difference is added back.
    static Words FilterPixels(Words a, Words b, Words fraction) {
        const Words wrapped = -(fraction >> 15);
        return EachChannel<Format32>(a, b, [=](Words x, Words y) {
            return x + Lanes::SignedHighProduct(y - x, fraction) + ((y - x) & wrapped);
        });
    }

    template <class Format>
    static Words LoadWeights(const uint8_t* at) {
        return Format::kBytes == 2 ? Lanes::ByteToEachWord(at) : Lanes::ByteToEachWordPair(at);
    }

    // The sum of the two truncated shares. It is meaningless where the weight is 0 or 255.
    template <class Format>
    static Words MixPixels(Words a, Words b, Words weight) {
        if constexpr (Format::kBytes == 2) {
            constexpr uint16_t kTop = Format::kRedBlueMax;
            const Words level = weight >> 3;
            return EachChannel<Format>(
                a, b, [=](Words x, Words y) { return x * (kTop - level) / kTop + y * level / kTop; });
        } else {
            // For a byte x and 0 < w < 255, x w / 255 is the high half of x (257 w + 1).
            const Words share = weight | weight << 8;
            return EachChannel<Format>(a, b, [=](Words x, Words y) {
                return Lanes::HighProduct(x, -share) + Lanes::HighProduct(y, share + 1);
            });
        }
    }

    template <class Format>
    static void MixStep(uint8_t* out, const uint8_t* a, const uint8_t* b, const uint8_t* weights) {
        const Words from = Load(a);
        const Words to = Load(b);
        const Words weight = LoadWeights<Format>(weights);
        Words mixed = MixPixels<Format>(from, to, weight);
        Words equal = Words(from == to);
        if constexpr (Format::kBytes == 4) {
            equal = Words(Dwords(from) == Dwords(to));
            mixed = Words((Dwords(mixed) & Format::kColorMask) | (Load<Dwords>(out) & ~Format::kColorMask));
        }
        mixed = weight == 0 ? from : mixed;
        const Words copied = equal | Words(weight == 255);
        Store(out, (to & copied) | (mixed & ~copied));
    }

    template <class Format>
    static void Mix(uint8_t* out, const uint8_t* a, const uint8_t* b, const uint8_t* weights, int count) {
        // Only long stretches without weight are skipped: the processor could not predict short ones.
        constexpr int kStretch = 32;
        for (int done = 0; done < count; done += kStretch) {
            const int part = count - done < kStretch ? count - done : kStretch;
            if (out == a && part == kStretch && AllZero<kStretch>(weights + done)) continue;
            const int at = done * Format::kBytes;
            Walk<Format::kBytes, 1>(out + at, a + at, b + at, weights + done, part,
                                    [](auto... step) { MixStep<Format>(step...); });
        }
    }

    // `Format24` stands for single bytes here.
    template <class Format>
    static void Lerp(uint8_t* out, const uint8_t* a, const uint8_t* b, int weight, int count) {
        const Words weights = Splat(weight);
        Walk<Format::kBytes == 2 ? 2 : 1, 0>(out, a, b, nullptr, count, [=](auto to, auto x, auto y, auto) {
            Store(to, LerpPixels<Format>(Load(x), Load(y), weights));
        });
    }

    template <class Format>
    static void LerpWeighted(uint8_t* dest, const uint8_t* source, const uint8_t* weights, int count) {
        Walk<Format::kBytes, 1>(dest, dest, source, weights, count, [](auto to, auto, auto y, auto w) {
            if (AllZero<kSize / Format::kBytes>(w)) return;
            const Words old = Load(to);
            const Words weight = LoadWeights<Format>(w);
            if constexpr (Format::kBytes == 2) {
                Store(to, weight == 0 ? old : LerpPixels<Format>(old, Load(y), weight + 1));
            } else {
                Store(to, LerpPixels<Format>(old, Load(y), weight));
            }
        });
    }

    static void LerpBytesWeighted(uint8_t* dest, const uint8_t* source, const uint8_t* weights, int count) {
        Walk<1, 1>(dest, dest, source, weights, count, [](auto to, auto, auto y, auto w) {
            const Words a = Load(to), b = Load(y), weight = Load(w);
            Store(to, LerpChannel(a & 0xFF, b & 0xFF, weight & 0xFF) |
                          LerpChannel(a >> 8, b >> 8, weight >> 8) << 8);
        });
    }

    static void FadeAlpha(uint8_t* out, const uint8_t* alpha, int opacity, int count) {
        const Bytes loss = Bytes{} + static_cast<uint8_t>(255 - opacity);
        Walk<1, 0>(out, alpha, alpha, nullptr, count, [=](auto to, auto x, auto, auto) {
            const Bytes value = Load<Bytes>(x);
            Store(to, (value > loss ? value : loss) - loss);
        });
    }

    static void Gather32(uint8_t* out, const uint8_t* row, int width, const int32_t* columns, int count) {
        int i = 0;
        if constexpr (Lanes::kCanPermute) {
            // When enlarging, the pixels of a whole vector lie within one vector of the row.
            constexpr int kStride = kSize / 4;
            for (; i + kStride <= count; i += kStride) {
                const int first = columns[i];
                if (columns[i + kStride - 1] - first >= kStride || first + kStride > width) break;
                const Dwords indices = Load<Dwords>(columns + i) - static_cast<uint32_t>(first);
                Store(out + 4 * i, Lanes::Permute(Load<Dwords>(row + 4 * first), indices));
            }
        }
        for (; i < count; ++i) std::memcpy(out + 4 * i, row + 4 * columns[i], 4);
    }

    static void Filter32(uint8_t* out, const uint8_t* a, const uint8_t* b, uint16_t fraction, int count) {
        const Words fractions = Splat(fraction);
        Walk<4, 0>(out, a, b, nullptr, count, [=](auto to, auto x, auto y, auto) {
            Store(to, FilterPixels(Load(x), Load(y), fractions));
        });
    }

    static void Filter32Weighted(uint8_t* out, const uint8_t* a, const uint8_t* b, const uint32_t* fractions,
                                 int count) {
        const auto* weights = reinterpret_cast<const uint8_t*>(fractions);
        Walk<4, 4>(out, a, b, weights, count, [](auto to, auto x, auto y, auto w) {
            const Dwords fraction = Load<Dwords>(w);
            Store(to, FilterPixels(Load(x), Load(y), Words(fraction | fraction << 16)));
        });
    }

public:
    static constexpr RowKernels kKernels = {
        .mix555 = Mix<Format555>,
        .mix565 = Mix<Format565>,
        .mix32 = Mix<Format32>,
        .lerp555 = Lerp<Format555>,
        .lerp565 = Lerp<Format565>,
        .lerpBytes = Lerp<Format24>,
        .lerp555Weighted = LerpWeighted<Format555>,
        .lerp565Weighted = LerpWeighted<Format565>,
        .lerp32Weighted = LerpWeighted<Format32>,
        .lerpBytesWeighted = LerpBytesWeighted,
        .fadeAlpha = FadeAlpha,
        .gather32 = Gather32,
        .filter32 = Filter32,
        .filter32Weighted = Filter32Weighted,
    };
};

}  // namespace miravune
