#pragma once

namespace miravune::host {

struct CpuFeatures {
    bool mmx = false;
    bool sse = false;
    bool sse2 = false;
    bool amd3dNow = false;
    bool amd3dNowExtended = false;
    bool avx2 = false;  // And the system saves its registers.
};

// All false on a processor of another family.
CpuFeatures ProbeCpu();

}  // namespace miravune::host
