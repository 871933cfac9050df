#include "platform/util/cpu_info.h"

#include <atomic>

#include "host/system/cpu.h"

namespace miravune {
namespace {

struct FeaturesInUse {
    std::atomic<uint32_t> flags = CCpuInfo::GetInstance().GetFlags();
    std::atomic<bool> avx2 = CCpuInfo::GetInstance().HasAvx2();
};

FeaturesInUse& InUse() {
    static FeaturesInUse features;
    return features;
}

constexpr uint32_t FlagIf(bool present, CpuFeatureFlags flag) { return present ? flag : 0u; }

}  // namespace

const CCpuInfo& CCpuInfo::GetInstance() {
    static const CCpuInfo info;
    return info;
}

CCpuInfo::CCpuInfo() {
    const host::CpuFeatures cpu = host::ProbeCpu();
    m_Flags = FlagIf(cpu.mmx, kCpuMmx) | FlagIf(cpu.sse, kCpuSse) | FlagIf(cpu.sse2, kCpuSse2) |
              FlagIf(cpu.amd3dNow, kCpu3dNow) | FlagIf(cpu.amd3dNowExtended, kCpu3dNowExtended);
    m_bAvx2 = cpu.avx2;
}

uint32_t GetCpuFlags() { return InUse().flags; }

bool HasAvx2() { return InUse().avx2; }

CCpuOverride::CCpuOverride(uint32_t flags, bool allowAvx2)
    : m_FlagsBefore(InUse().flags.exchange(flags)),
      m_bAvx2Before(InUse().avx2.exchange(allowAvx2 && CCpuInfo::GetInstance().HasAvx2())) {}

CCpuOverride::~CCpuOverride() {
    InUse().flags = m_FlagsBefore;
    InUse().avx2 = m_bAvx2Before;
}

}  // namespace miravune
