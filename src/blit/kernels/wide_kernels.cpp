#if defined(__x86_64__)

// Whatever other files share is included before the target changes. Otherwise the linker could pick an
// AVX2 copy of an inline function for a processor without AVX2.
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "blit/kernels/row_kernels.h"
#include "host/canvas/pixel_format.h"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC target("avx2")
#endif

#include "blit/kernels/vector_loops.h"

namespace miravune {
namespace {

struct WideLanes {
    using Bytes = uint8_t __attribute__((vector_size(32)));
    using Words = uint16_t __attribute__((vector_size(32)));
    using Dwords = uint32_t __attribute__((vector_size(32)));
    static constexpr bool kCanPermute = true;

    static Words ByteToEachWord(const uint8_t* at) {
        return Words(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i_u*>(at))));
    }

    static Words ByteToEachWordPair(const uint8_t* at) {
        int64_t packed;
        std::memcpy(&packed, at, sizeof packed);
        // A selector byte with its top bit set gives zero.
        const Words selector = Words{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7} | 0x8000;
        return Words(_mm256_shuffle_epi8(_mm256_set1_epi64x(packed), __m256i(selector)));
    }

    static Words HighProduct(Words a, Words b) { return Words(_mm256_mulhi_epu16(__m256i(a), __m256i(b))); }

    static Words SignedHighProduct(Words a, Words b) {
        return Words(_mm256_mulhi_epi16(__m256i(a), __m256i(b)));
    }

    static Dwords Permute(Dwords values, Dwords indices) {
        return Dwords(_mm256_permutevar8x32_epi32(__m256i(values), __m256i(indices)));
    }
};

}  // namespace

constinit const RowKernels g_WideKernels = VectorLoops<WideLanes>::kKernels;

}  // namespace miravune

#if defined(__clang__)
#pragma clang attribute pop
#endif

#endif
