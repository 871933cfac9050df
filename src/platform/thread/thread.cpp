/*
 * Runs a body on a host thread and lets other threads start, stop and suspend it. `Start` launches
 * `_EntryPoint` and waits until the new thread has published its id and listed itself. A stop
 * request clears the running flag and sets the stop event; `Stop` then joins the thread. The
 * thread lock guards the handle and the delegate, and is given up for the join.
 */
#include "platform/thread/thread.h"

#include <utility>

#include "platform/thread/thread_list.h"

namespace miravune {

CThread::~CThread() { CThread::Stop(); }

bool CThread::Start() {
    CCriticalLock lock(m_ThreadLock);
    // Somebody else may start a run while the lock is given up.
    while (m_pHandle) {
        // A thread cannot wait for its own end, so it cannot restart itself.
        if (_IsCaller()) return false;
        lock.Leave();
        CThread::Stop();
        lock.Enter();
    }

    m_StartedEvent.Reset();
    m_StopEvent.Reset();
    m_bRunning = true;
    // The run gets its own copy of the delegate, so `SetDelegate` can replace the member while the
    // old callback is still running.
    m_pHandle = host::Thread::Start([this, delegate = m_Delegate] { _EntryPoint(delegate); });
    if (!m_pHandle) {
        m_bRunning = false;
        m_ThreadId = 0;
        return false;
    }
    // The thread lock is held during this wait, so `_EntryPoint` must not take it before it sets
    // the event.
    m_StartedEvent.Wait(INFINITE);
    return true;
}

void CThread::Stop() {
    CCriticalLock lock(m_ThreadLock);
    RequestStop();
    if (!m_pHandle || _IsCaller()) return;

    // The thread keeps its handle and id to its end, so that a second caller waits too.
    const std::shared_ptr<host::Thread> handle = m_pHandle;
    lock.Leave();
    handle->Join();
    lock.Enter();
    // While the lock was free, another caller may have finished this stop and started a new run,
    // whose handle and id must stay.
    if (m_pHandle != handle) return;
    m_pHandle.reset();
    m_ThreadId = kNoThreadId;
}

void CThread::RequestStop() {
    // The flag goes first, so that a sleeper woken by the event already finds `IsRunning` false.
    m_bRunning = false;
    m_StopEvent.Set();
}

uint32_t CThread::Suspend() {
    CCriticalLock lock(m_ThreadLock);
    const std::shared_ptr<host::Thread> handle = m_pHandle;
    // A thread that suspends itself must not keep `Resume` out.
    lock.Leave();
    return handle ? handle->Suspend() : 0;
}

uint32_t CThread::Resume() {
    CCriticalLock lock(m_ThreadLock);
    return m_pHandle ? m_pHandle->Resume() : 0;
}

bool CThread::IsRunning() const {
    host::Thread::HaltWhileSuspended();
    return m_bRunning;
}

int CThread::GetPriority() const {
    CCriticalLock lock(m_ThreadLock);
    return m_pHandle ? m_pHandle->Priority() : 0;
}

bool CThread::SetPriority(int priority) {
    CCriticalLock lock(m_ThreadLock);
    return m_pHandle && m_pHandle->SetPriority(priority);
}

void CThread::Sleep(uint32_t milliseconds) {
    if (milliseconds != 0 && _IsCaller()) m_StopEvent.Wait(milliseconds);
}

bool CThread::StartWith(std::unique_ptr<function_callback> callback) {
    SetDelegate(std::move(callback));
    return Start();
}

void CThread::SetDelegate(std::unique_ptr<function_callback> callback) {
    CCriticalLock lock(m_ThreadLock);
    m_Delegate = CRefHandle(std::move(callback));
}

void CThread::_EntryPoint(const CRefHandle& delegate) {
    m_ThreadId = GetCurrentThreadId();
    // Listed before the event is set, or `Start` could return while `CThreadList::Shutdown` still
    // misses this thread.
    CThreadList::GetInstance().Add(this);
    m_StartedEvent.Set();
    if (delegate) {
        delegate.Invoke();
    } else {
        ThreadProc();
    }
    RequestStop();
    CThreadList::GetInstance().Remove(this);
}

}  // namespace miravune
