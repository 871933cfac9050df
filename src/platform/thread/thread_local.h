#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "host/system/thread.h"
#include "platform/thread/critical_section.h"

namespace miravune {

class IThreadLocal {
public:
    virtual ~IThreadLocal() = default;
    virtual void EraseCurrent() = 0;
    virtual void Clear() = 0;

    // A store that is kept does not call the registry when it is destroyed.
    virtual void SetKeepRegistered(bool keep) = 0;
};

// Knows every store. At start-up it marks those that exist, the static ones, as kept.
class CThreadLocalRegistry {
public:
    static CThreadLocalRegistry& GetInstance();

    void Add(IThreadLocal* store);
    void Remove(IThreadLocal* store);

private:
    CThreadLocalRegistry();
    void _KeepAllRegistered();

    std::vector<IThreadLocal*> m_Stores;
    CCriticalSection m_Lock;
};

// One value for each thread that has set one. Any thread.
template <class T>
class CThreadLocal final : public IThreadLocal {
public:
    CThreadLocal() { CThreadLocalRegistry::GetInstance().Add(this); }

    ~CThreadLocal() override {
        if (!m_bKeepRegistered) CThreadLocalRegistry::GetInstance().Remove(this);
    }

    // Null when the calling thread has no value.
    T* Get() {
        CCriticalLock lock(m_Lock);
        const auto found = m_Values.find(GetCurrentThreadId());
        return found == m_Values.end() ? nullptr : &found->second;
    }

    void Set(T value) {
        CCriticalLock lock(m_Lock);
        m_Values.insert_or_assign(GetCurrentThreadId(), std::move(value));
    }

    void EraseCurrent() override {
        CCriticalLock lock(m_Lock);
        m_Values.erase(GetCurrentThreadId());
    }

    void Clear() override {
        CCriticalLock lock(m_Lock);
        m_Values.clear();
    }

    void SetKeepRegistered(bool keep) override { m_bKeepRegistered = keep; }

private:
    std::map<uint32_t, T> m_Values;
    bool m_bKeepRegistered = false;
    CCriticalSection m_Lock;
};

}  // namespace miravune
