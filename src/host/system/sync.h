#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

#include "host/system/clock.h"

// What threads wait on. Unlike the standard library's, these waits are known to the clock, so they
// also work while a test drives time. Any thread.
namespace miravune::host {

// A recursive lock, usable with `std::scoped_lock`.
class Mutex {
public:
    void lock();
    void unlock();

private:
    std::recursive_mutex m_Mutex;
};

// A signal that stays until it is reset. An automatic one is also reset by the one wait it ends.
class Event {
public:
    enum class Kind { AutoReset, ManualReset };

    explicit Event(Kind kind = Kind::AutoReset) : m_Kind(kind) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Set();
    void Reset();

    // False after the time-out.
    bool Wait(uint32_t milliseconds = INFINITE);

    // The index of the first event that is set; no other is reset.
    static std::optional<size_t> WaitAny(std::span<Event* const> events, uint32_t milliseconds);

    // Resets nothing until all are set at once.
    static bool WaitAll(std::span<Event* const> events, uint32_t milliseconds);

private:
    bool _Take();

    const Kind m_Kind;
    bool m_bSet = false;
};

}  // namespace miravune::host
