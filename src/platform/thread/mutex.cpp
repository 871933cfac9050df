/*
 * Opens a named mutex and tries to take it at once; `CMutexLock` goes on to wait when that try
 * does not succeed.
 */
#include "platform/thread/mutex.h"

#include "host/system/clock.h"

namespace miravune {

CMutex::Result CMutex::Create(std::string_view name) {
    Close();
    m_pHandle = host::NamedMutex::Open(name);
    if (!m_pHandle) return Result::Failed;
    return m_pHandle->TakeIfFree() ? Result::Created : Result::AlreadyExists;
}

bool CMutexLock::Lock(std::string_view name) {
    // After `Failed` the handle is null, so this `Lock` returns false without waiting.
    if (m_Mutex.Create(name) == CMutex::Result::Created || m_Mutex.Lock(INFINITE)) return true;
    m_Mutex.Close();
    return false;
}

}  // namespace miravune
