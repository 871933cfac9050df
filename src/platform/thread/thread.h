#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "host/system/thread.h"
#include "platform/thread/callback.h"
#include "platform/thread/critical_section.h"
#include "platform/thread/event.h"

namespace miravune {

class IThread {
public:
    virtual ~IThread() = default;

    // The body. It returns soon after `IsRunning` has turned false.
    virtual void ThreadProc() = 0;

    // Stops an earlier run first. Returns once the new thread is in the thread list.
    virtual bool Start() = 0;

    // Asks the thread to stop and, unless it is the caller, waits for its end.
    virtual void Stop() = 0;
    virtual void RequestStop() = 0;

    // Both return the number of suspensions before the call, and 0 without a thread. The thread halts
    // at its next wait or `IsRunning`.
    virtual uint32_t Suspend() = 0;
    virtual uint32_t Resume() = 0;

    // True from `Start` until a stop is requested or the body returns.
    virtual bool IsRunning() const = 0;

    virtual int GetPriority() const = 0;
    virtual bool SetPriority(int priority) = 0;

    // `CThread::kNoThreadId` before the first start and after a stop, and 0 after a failed start.
    virtual uint32_t GetThreadId() const = 0;

    // Waits on the thread itself only. One stop request cuts one sleep short.
    virtual void Sleep(uint32_t milliseconds) = 0;
};

// Every thread of the engine. Any thread may call it. A derived class calls `Stop` in its own
// destructor, before the members that its body uses are gone.
class CThread : public IThread {
public:
    static constexpr uint32_t kNoThreadId = 0xFFFFFFFF;

    ~CThread() override;

    void ThreadProc() override {}
    bool Start() override;
    void Stop() override;
    void RequestStop() override;
    uint32_t Suspend() override;
    uint32_t Resume() override;
    bool IsRunning() const override;
    int GetPriority() const override;
    bool SetPriority(int priority) override;
    uint32_t GetThreadId() const override { return m_ThreadId; }
    void Sleep(uint32_t milliseconds) override;

    // A delegate runs in place of `ThreadProc`, from the next start on.
    bool StartWith(std::unique_ptr<function_callback> callback);
    void SetDelegate(std::unique_ptr<function_callback> callback);

private:
    void _EntryPoint(const CRefHandle& delegate);
    bool _IsCaller() const { return m_ThreadId == GetCurrentThreadId(); }

    std::shared_ptr<host::Thread> m_pHandle;
    std::atomic<uint32_t> m_ThreadId = kNoThreadId;
    std::atomic<bool> m_bRunning = false;
    CEvent m_StartedEvent;
    CThreadStopEvent m_StopEvent;
    CRefHandle m_Delegate;
    mutable CCriticalSection m_ThreadLock;
};

}  // namespace miravune
