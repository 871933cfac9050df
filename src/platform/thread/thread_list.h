#pragma once

#include <atomic>
#include <vector>

#include "platform/thread/critical_section.h"
#include "platform/thread/event.h"

namespace miravune {

class IThread;

class IThreadList {
public:
    virtual ~IThreadList() = default;

    // Asks every thread to stop, and waits until none but the caller is left. Only the first call
    // does so; later ones return false at once.
    virtual bool Shutdown() = 0;

    // Not for a listed thread, which would wait for itself.
    virtual void WaitEmpty() = 0;

    virtual void Add(IThread* thread) = 0;
    virtual void Remove(IThread* thread) = 0;
};

// The threads that are running their body; each `CThread` lists itself. Any thread.
class CThreadList final : public IThreadList {
public:
    static CThreadList& GetInstance();

    bool Shutdown() override;
    void WaitEmpty() override;
    void Add(IThread* thread) override;
    void Remove(IThread* thread) override;

    // Returns whether it was closing before.
    bool SetClosing() { return m_bClosing.exchange(true); }

private:
    void _AnnounceChange();

    std::vector<IThread*> m_Threads;
    CEvent m_ChangedForShutdown;
    CEvent m_ChangedForWaitEmpty;
    CCriticalSection m_Lock;
    std::atomic<bool> m_bClosing = false;
};

}  // namespace miravune
