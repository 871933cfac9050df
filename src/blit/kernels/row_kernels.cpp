/*
 * Chooses at run time, on each call, between the AVX2 loops and the 16-byte ones.
 */
#include "blit/kernels/row_kernels.h"

#include "platform/util/cpu_info.h"

namespace miravune {

const RowKernels& GetRowKernels() {
#if defined(__x86_64__)
    if (HasAvx2()) return g_WideKernels;
#endif
    return g_NarrowKernels;
}

}  // namespace miravune
