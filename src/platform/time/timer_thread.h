#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>

#include "platform/thread/thread.h"

namespace miravune {

// Runs callbacks on a schedule, one at a time and under its lock. So once `Remove` has returned on
// another thread, the callback is not running and never will again; and a thread that holds a lock
// which a callback takes must not call the scheduler. A callback itself may.
class ITimerThread {
public:
    static constexpr uint32_t kForever = 0;

    virtual ~ITimerThread() = default;

    // Times are milliseconds; a late call is not made up for. Returns an id, or 0 for no callback.
    virtual uint32_t Add(std::unique_ptr<function_callback> callback, uint32_t firstDelay, uint32_t interval,
                         uint32_t repeats) = 0;
    virtual void Remove(uint32_t id) = 0;
    virtual void RemoveAll() = 0;
    virtual void Pause(uint32_t id) = 0;
    virtual void Resume(uint32_t id) = 0;

    // No callback runs while it is held, so it also guards what an owner shares with its callbacks.
    virtual ILock& GetLock() = 0;
};

// Its thread runs from construction, and sleeps until the next call is due. The application owns one.
class CTimerThread final : public ITimerThread, public CThread {
public:
    CTimerThread();
    ~CTimerThread() override;

    uint32_t Add(std::unique_ptr<function_callback> callback, uint32_t firstDelay, uint32_t interval,
                 uint32_t repeats) override;
    void Remove(uint32_t id) override;
    void RemoveAll() override;
    void Pause(uint32_t id) override;
    void Resume(uint32_t id) override;
    ILock& GetLock() override { return m_Lock; }

    using CThread::Resume;
    void RequestStop() override;

private:
    struct Entry {
        uint32_t id;
        CRefHandle callback;
        uint32_t delay;  // From `lastTime` to the next call.
        uint32_t interval;
        uint32_t repeatsLeft;
        uint32_t lastTime;
        std::optional<uint32_t> pausedAt;
        bool active = true;

        uint32_t TimeLeft() const;
    };

    void ThreadProc() override;
    uint32_t _RunPass();
    Entry* _Find(uint32_t id);

    std::list<Entry> m_Entries;
    uint32_t m_LastId = 1;
    CEvent m_WakeEvent;
    CCriticalSection m_Lock;
};

}  // namespace miravune
