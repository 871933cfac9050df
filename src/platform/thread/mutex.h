#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "host/system/named_objects.h"

namespace miravune {

// A mutex that processes share by name. The thread that took it closes it.
class CMutex {
public:
    enum class Result { Failed = 0, Created = 1, AlreadyExists = 2 };

    // A mutex that was created is owned; one that somebody has already is only opened.
    Result Create(std::string_view name);

    // Waits to own it. False after the time-out, and when closed.
    bool Lock(uint32_t milliseconds) { return m_pHandle && m_pHandle->Take(milliseconds); }

    void Close() { m_pHandle.reset(); }

private:
    std::unique_ptr<host::NamedMutex> m_pHandle;
};

// Owns a named mutex from `Lock` to `Unlock` or its own end, whoever created the mutex.
class CMutexLock {
public:
    // Waits without limit. False when the mutex cannot be had.
    bool Lock(std::string_view name);
    void Unlock() { m_Mutex.Close(); }

private:
    CMutex m_Mutex;
};

}  // namespace miravune
