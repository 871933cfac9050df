#pragma once

#include "platform/thread/mutex.h"

namespace miravune {

// Tells whether the program file is already running. `main` keeps one for the whole run.
class CSingleInstance {
public:
    CSingleInstance();

    // Also true when there is no way to tell.
    bool IsFirstInstance() const { return m_bFirst; }

    void Close() { m_Mutex.Close(); }

private:
    CMutex m_Mutex;
    bool m_bFirst;
};

}  // namespace miravune
