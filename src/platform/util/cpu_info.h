#pragma once

#include <cstdint>

namespace miravune {

enum CpuFeatureFlags : uint32_t {
    kCpuMmx = 0x1,
    kCpuSse = 0x2,
    kCpuSse2 = 0x4,
    kCpu3dNow = 0x8,
    kCpu3dNowExtended = 0x10,
};

// What the processor really has, asked once.
class CCpuInfo {
public:
    static const CCpuInfo& GetInstance();

    uint32_t GetFlags() const { return m_Flags; }
    bool HasAvx2() const { return m_bAvx2; }

private:
    CCpuInfo();

    uint32_t m_Flags;
    bool m_bAvx2;
};

// What code paths are chosen by. Cheap enough to ask once a blit; any thread.
uint32_t GetCpuFlags();
bool HasAvx2();

// Makes `GetCpuFlags` give `flags` while it lives, so that a test or benchmark reaches every path.
// `HasAvx2` is then true only if it is allowed and the processor has it. They nest.
class CCpuOverride {
public:
    explicit CCpuOverride(uint32_t flags, bool allowAvx2 = true);
    CCpuOverride(const CCpuOverride&) = delete;
    CCpuOverride& operator=(const CCpuOverride&) = delete;
    ~CCpuOverride();

private:
    uint32_t m_FlagsBefore;
    bool m_bAvx2Before;
};

}  // namespace miravune
