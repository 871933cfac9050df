#pragma once

#include <atomic>

#include "host/system/sync.h"

namespace miravune {

class ILock {
public:
    virtual ~ILock() = default;
    virtual void Enter() = 0;
    virtual void Leave() = 0;
};

// A bare recursive lock.
class CCriticalSectionObject final : public ILock {
public:
    void Enter() override { m_Mutex.lock(); }
    void Leave() override { m_Mutex.unlock(); }

private:
    host::Mutex m_Mutex;
};

// The recursive lock that shared objects embed. It counts, so leaving too often does no harm.
class CCriticalSection final : public ILock {
public:
    ~CCriticalSection() override { LeaveAll(); }

    void Enter() override {
        m_Inner.Enter();
        _SetEnterCount(GetEnterCount() + 1);
    }

    void Leave() override {
        if (GetEnterCount() == 0) return;
        _SetEnterCount(GetEnterCount() - 1);
        m_Inner.Leave();
    }

    void LeaveAll() {
        for (int count = GetEnterCount(); count > 0; --count) Leave();
    }

    int GetEnterCount() const { return m_EnterCount.load(std::memory_order_relaxed); }

private:
    void _SetEnterCount(int count) { m_EnterCount.store(count, std::memory_order_relaxed); }

    CCriticalSectionObject m_Inner;
    std::atomic<int> m_EnterCount = 0;
};

// Holds a lock for a scope. `Leave` and `Enter` give it up for the length of a wait. With a null
// target it only counts.
class CCriticalLock final : public ILock {
public:
    explicit CCriticalLock(ILock* target) : m_pTarget(target) { Enter(); }
    explicit CCriticalLock(ILock& target) : CCriticalLock(&target) {}
    CCriticalLock(const CCriticalLock&) = delete;
    CCriticalLock& operator=(const CCriticalLock&) = delete;
    ~CCriticalLock() override { LeaveAll(); }

    void Enter() override {
        if (m_pTarget) m_pTarget->Enter();
        ++m_Count;
    }

    void Leave() override {
        if (m_Count == 0) return;
        --m_Count;
        if (m_pTarget) m_pTarget->Leave();
    }

    void LeaveAll() {
        while (m_Count > 0) Leave();
    }

private:
    ILock* m_pTarget;
    int m_Count = 0;
};

// For first-use set-up that is more than one function-local static, which needs no lock.
inline CCriticalSection& GetStaticInitLock() {
    static CCriticalSection lock;
    return lock;
}

}  // namespace miravune
