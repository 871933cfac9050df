/*
 * Supplies the 16-byte vector types and steps from which VectorLoops builds the narrow kernels.
 * Products use SSE2 where it is available and plain loops elsewhere, with equal results.
 */
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "blit/kernels/vector_loops.h"

namespace miravune {
namespace {

// Shuffles that interleave are the only ones that SSE2 does in one step.
struct NarrowLanes {
    using Bytes = uint8_t __attribute__((vector_size(16)));
    using Words = uint16_t __attribute__((vector_size(16)));
    using Dwords = uint32_t __attribute__((vector_size(16)));
    using Qwords = uint64_t __attribute__((vector_size(16)));
    // This makes Gather32 copy pixel by pixel, so no Permute is needed here.
    static constexpr bool kCanPermute = false;

    // Reads just sizeof(Integer) bytes and interleaves them with zeros, so bytes 5 and 9 become
    // words 5 and 9.
    template <class Integer>
    static Words Widen(const uint8_t* at) {
        Integer packed;
        std::memcpy(&packed, at, sizeof packed);
        return Words(__builtin_shufflevector(Bytes(Qwords{packed, 0}), Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4,
                                             20, 5, 21, 6, 22, 7, 23));
    }

    static Words ByteToEachWord(const uint8_t* at) { return Widen<uint64_t>(at); }

    // Both words of a 32-bit pixel need its weight: 5, 9 becomes 5, 5, 9, 9.
    static Words ByteToEachWordPair(const uint8_t* at) {
        const Words words = Widen<uint32_t>(at);
        return __builtin_shufflevector(words, words, 0, 8, 1, 9, 2, 10, 3, 11);
    }

    static Words HighProduct(Words a, Words b) {
#if defined(__SSE2__)
        return Words(_mm_mulhi_epu16(__m128i(a), __m128i(b)));
#else
        // Without the cast the words would be multiplied as signed ints, and 65535 x 65535 would
        // overflow.
        for (int i = 0; i < 8; ++i) a[i] = uint32_t{a[i]} * b[i] >> 16;
        return a;
#endif
    }

    static Words SignedHighProduct(Words a, Words b) {
#if defined(__SSE2__)
        return Words(_mm_mulhi_epi16(__m128i(a), __m128i(b)));
#else
        for (int i = 0; i < 8; ++i) a[i] = static_cast<int16_t>(a[i]) * static_cast<int16_t>(b[i]) >> 16;
        return a;
#endif
    }
};

}  // namespace

constinit const RowKernels g_NarrowKernels = VectorLoops<NarrowLanes>::kKernels;

}  // namespace miravune
