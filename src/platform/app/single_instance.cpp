/*
 * Detects a second run through a mutex named after the program's path.
 */
#include "platform/app/single_instance.h"

#include "host/system/program.h"

namespace miravune {

CSingleInstance::CSingleInstance()
    : m_bFirst(m_Mutex.Create(host::NativeProgramPath()) != CMutex::Result::AlreadyExists) {}

}  // namespace miravune
