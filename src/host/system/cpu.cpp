/*
 * Asks the processor for its vector extensions; what cannot be asked stays false.
 */
#include "host/system/cpu.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace miravune::host {

CpuFeatures ProbeCpu() {
    CpuFeatures features;
#if defined(__x86_64__)
    unsigned eax, ebx, ecx, edx;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx)) {
        features.mmx = edx & bit_MMX;
        features.sse = edx & bit_SSE;
        features.sse2 = edx & bit_SSE2;
    }
    // The 3DNow! bits are in the extended leaf, which __get_cpuid refuses if the processor lacks
    // it.
    if (__get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx)) {
        features.amd3dNow = edx & bit_3DNOW;
        features.amd3dNowExtended = edx & bit_3DNOWP;
    }
    // Needed in case this runs before the static constructors.
    __builtin_cpu_init();
    features.avx2 = __builtin_cpu_supports("avx2");
#endif
    return features;
}

}  // namespace miravune::host
