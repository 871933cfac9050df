/*
 * Lists the thread-local stores under a lock and, from a start-up handler, marks those listed by
 * then as kept.
 */
#include "platform/thread/thread_local.h"

#include "platform/app/app_instance.h"

namespace miravune {

CThreadLocalRegistry& CThreadLocalRegistry::GetInstance() {
    // Built on first use, so a static store can register whatever the order of static
    // initialisation.
    static CThreadLocalRegistry registry;
    return registry;
}

CThreadLocalRegistry::CThreadLocalRegistry() {
    // The first store to register also brings about this handler, since it builds the registry.
    AddStartupHandler(function_callback::BindMember(&CThreadLocalRegistry::_KeepAllRegistered, this));
}

void CThreadLocalRegistry::Add(IThreadLocal* store) {
    CCriticalLock lock(m_Lock);
    m_Stores.push_back(store);
}

void CThreadLocalRegistry::Remove(IThreadLocal* store) {
    CCriticalLock lock(m_Lock);
    std::erase(m_Stores, store);
}

void CThreadLocalRegistry::_KeepAllRegistered() {
    CCriticalLock lock(m_Lock);
    for (IThreadLocal* store : m_Stores) store->SetKeepRegistered(true);
}

}  // namespace miravune
