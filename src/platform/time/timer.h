#pragma once

#include <cstdint>
#include <optional>

#include "host/system/clock.h"

namespace miravune {

// A stopwatch in milliseconds. It is built stopped, and belongs to one thread.
class ITimer {
public:
    virtual ~ITimer() = default;

    // Stops at 0, and returns 0.
    virtual uint32_t Reset() = 0;

    // Runs from 0, and returns the clock.
    virtual uint32_t Start() = 0;

    // Both return the span that they add to the total: the time since it was last started or read.
    virtual uint32_t Stop() = 0;
    virtual uint32_t Pause() = 0;

    // Runs on from the total, and returns the clock.
    virtual uint32_t Resume() = 0;

    virtual uint32_t GetTotal() = 0;

    // Runs on from `milliseconds`.
    virtual void Set(uint32_t milliseconds) = 0;
};

class CTimer final : public ITimer {
public:
    uint32_t Reset() override;
    uint32_t Start() override;
    uint32_t Stop() override;
    uint32_t Pause() override { return Stop(); }
    uint32_t Resume() override { return m_Start.emplace(timeGetTime()); }
    uint32_t GetTotal() override;
    void Set(uint32_t milliseconds) override;

private:
    uint32_t m_Total = 0;
    std::optional<uint32_t> m_Start;
};

// `timeGetTime` and `GetTickCount` are one clock, so there is one stopwatch.
using CMMTimer = CTimer;
using CTickCountTimer = CTimer;

// The resolution of the clock, which is a millisecond without being asked for.
class CTimePeriod {
public:
    constexpr bool IsRaised() const { return true; }
};

constexpr CTimePeriod GetTimePeriod() { return {}; }
constexpr bool IsTimePeriodRaised() { return GetTimePeriod().IsRaised(); }

}  // namespace miravune
