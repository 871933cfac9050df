#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "host/system/sync.h"
#include "platform/thread/critical_section.h"

namespace miravune {

inline constexpr uint32_t WAIT_OBJECT_0 = 0;
inline constexpr uint32_t WAIT_TIMEOUT = 258;
inline constexpr uint32_t WAIT_FAILED = 0xFFFFFFFF;

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual void Set() = 0;
    virtual void Reset() = 0;

    // `WAIT_OBJECT_0`, `WAIT_TIMEOUT`, or `WAIT_FAILED` when closed.
    virtual uint32_t Wait(uint32_t milliseconds) = 0;

    // What the last `Set` or `Reset` left, even after a wait has used up the signal.
    virtual bool IsSet() const = 0;

    // Null when closed.
    virtual host::Event* GetHandle() = 0;
};

// An auto-reset event. Any thread, but `Create` and `Close` only while nobody waits.
class CEvent : public IEvent {
public:
    ~CEvent() override;

    void Set() override;
    void Reset() override;
    uint32_t Wait(uint32_t milliseconds) override;
    bool IsSet() const override;
    host::Event* GetHandle() override { return m_Handle ? &*m_Handle : nullptr; }

    // Starts again with a new event that is not signalled.
    virtual host::Event* Create() { return CreateAs(host::Event::Kind::AutoReset); }
    virtual void Close() { m_Handle.reset(); }

protected:
    host::Event* CreateAs(host::Event::Kind kind) { return &m_Handle.emplace(kind); }

private:
    std::optional<host::Event> m_Handle{std::in_place};
    bool m_bState = false;
    mutable CCriticalSection m_StateLock;
};

// Auto-reset as built; `Create` makes it manual-reset.
class CThreadStopEvent final : public CEvent {
public:
    host::Event* Create() override { return CreateAs(host::Event::Kind::ManualReset); }
};

// As `IEvent::Wait`. Without `waitAll`, success is `WAIT_OBJECT_0` plus the first signalled index.
uint32_t WaitForEvents(std::span<CEvent> events, bool waitAll, uint32_t milliseconds);

}  // namespace miravune
