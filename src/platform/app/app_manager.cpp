/*
 * Keeps a table of records, each tied to a thread, that say which application, main loop, buffer,
 * sound device, wrapper and number belong together. The static calls hand a pointer to the wanted
 * member of `Record` to one shared `Registry`, so a single `Get`, `Register` and `Unregister`
 * serve all the kinds. A look-up picks the record by the calling thread or, given a window, by the
 * application that reports that window. An application must therefore be registered before
 * anything can be looked up by its window. The pointers carry no ownership, so an object must be
 * unregistered before it dies.
 */
#include "platform/app/app_manager.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "host/system/thread.h"
#include "platform/app/app_base.h"
#include "platform/window/window.h"

namespace miravune {
namespace {

struct Record {
    uint32_t threadId = 0;
    IAppBase* appBase = nullptr;
    IMainLoop* mainLoop = nullptr;
    IBackBuffer* backBuffer = nullptr;
    ISoundDevice* soundDevice = nullptr;
    CDirect3D8* direct3D = nullptr;
    int32_t userValue = 0;

    // `Unregister` uses this to spot an empty record. Being defaulted, it takes in a newly added
    // field by itself.
    bool operator==(const Record&) const = default;
};

// The lock is not recursive and is held through each public call, `GetHWnd` of the applications
// included, so that method must not come back to the registry.
class Registry {
public:
    template <class Value>
    Value Get(Value Record::*entry, HWND window) {
        const std::scoped_lock guard(m_Lock);
        const Record* record = _Select(window);
        return record ? record->*entry : Value{};
    }

    template <class Value>
    void Register(Value Record::*entry, Value value, HWND window) {
        const std::scoped_lock guard(m_Lock);
        Record* record = _Select(window);
        // An unmatched window adds a record even if the thread has one already; a null window then
        // finds the older.
        if (!record) record = &m_Records.emplace_back(Record{GetCurrentThreadId()});
        record->*entry = value;
    }

    // Searching by value and not by window lets the members of a record go in any order, even
    // after the application that the window was matched by.
    template <class Value>
    void Unregister(Value Record::*entry, Value value) {
        const std::scoped_lock guard(m_Lock);
        const auto record = std::ranges::find(m_Records, value, entry);
        if (record == m_Records.end()) return;
        (*record).*entry = {};
        // A record goes once only its thread id is left. Thread 7 with a loop and the user value 5
        // keeps its record when the loop goes, and loses it when the 5 goes too.
        if (*record == Record{record->threadId}) m_Records.erase(record);
    }

    // Another thread may change the entries meanwhile, so this takes the lock like every other look-up.
    HWND GetHWndOfThread(uint32_t threadId) {
        const std::scoped_lock guard(m_Lock);
        const auto found = std::ranges::find(m_Records, threadId, &Record::threadId);
        return found != m_Records.end() && found->appBase ? found->appBase->GetHWnd() : nullptr;
    }

private:
    // The caller must hold the lock and must not keep the pointer beyond it, since adding or
    // erasing a record can move the others.
    Record* _Select(HWND window) {
        const auto found = std::ranges::find_if(m_Records, [&](const Record& record) {
            if (!window) return record.threadId == GetCurrentThreadId();
            return record.appBase && record.appBase->GetHWnd() == window;
        });
        return found == m_Records.end() ? nullptr : &*found;
    }

    std::mutex m_Lock;
    std::vector<Record> m_Records;
};

Registry& GetRegistry() {
    // Built on first use, so static initialisers elsewhere may register already.
    static Registry registry;
    return registry;
}

// Listeners ask the registry while their list is locked, so the list is changed outside its lock.
IWindow* FindWindowObject(HWND window) {
    const IAppBase* app = CAppManager::GetAppBase(window);
    return app ? app->GetWindow() : nullptr;
}

}  // namespace

HWND CAppManager::GetHWnd() {
    const IAppBase* app = GetAppBase();
    return app ? app->GetHWnd() : nullptr;
}

HWND CAppManager::_GetHWndOfThread(uint32_t threadId) { return GetRegistry().GetHWndOfThread(threadId); }

IAppBase* CAppManager::GetAppBase(HWND window) { return GetRegistry().Get(&Record::appBase, window); }
void CAppManager::RegisterAppBase(IAppBase* app, HWND window) {
    GetRegistry().Register(&Record::appBase, app, window);
}
void CAppManager::UnregisterAppBase(IAppBase* app) { GetRegistry().Unregister(&Record::appBase, app); }

IMainLoop* CAppManager::GetMainLoop(HWND window) { return GetRegistry().Get(&Record::mainLoop, window); }
void CAppManager::RegisterMainLoop(IMainLoop* loop, HWND window) {
    GetRegistry().Register(&Record::mainLoop, loop, window);
}
void CAppManager::UnregisterMainLoop(IMainLoop* loop) { GetRegistry().Unregister(&Record::mainLoop, loop); }

IBackBuffer* CAppManager::GetBackBuffer(HWND window) {
    return GetRegistry().Get(&Record::backBuffer, window);
}
void CAppManager::RegisterBackBuffer(IBackBuffer* buffer, HWND window) {
    GetRegistry().Register(&Record::backBuffer, buffer, window);
}
void CAppManager::UnregisterBackBuffer(IBackBuffer* buffer) {
    GetRegistry().Unregister(&Record::backBuffer, buffer);
}

ISoundDevice* CAppManager::GetSoundDevice(HWND window) {
    return GetRegistry().Get(&Record::soundDevice, window);
}
void CAppManager::RegisterSoundDevice(ISoundDevice* device, HWND window) {
    GetRegistry().Register(&Record::soundDevice, device, window);
}
void CAppManager::UnregisterSoundDevice(ISoundDevice* device) {
    GetRegistry().Unregister(&Record::soundDevice, device);
}

CDirect3D8* CAppManager::GetDirect3D(HWND window) { return GetRegistry().Get(&Record::direct3D, window); }
void CAppManager::RegisterDirect3D(CDirect3D8* wrapper, HWND window) {
    GetRegistry().Register(&Record::direct3D, wrapper, window);
}
void CAppManager::UnregisterDirect3D(CDirect3D8* wrapper) {
    GetRegistry().Unregister(&Record::direct3D, wrapper);
}

int32_t CAppManager::GetUserValue(HWND window) { return GetRegistry().Get(&Record::userValue, window); }
void CAppManager::RegisterUserValue(int32_t value, HWND window) {
    GetRegistry().Register(&Record::userValue, value, window);
}
void CAppManager::UnregisterUserValue(int32_t value) { GetRegistry().Unregister(&Record::userValue, value); }

// The application must outlive the call, as the registry's lock is no longer held here.
void CAppManager::AddMessageListener(IMessageListener* listener, HWND window) {
    if (IWindow* object = FindWindowObject(window)) object->AddMessageHook(listener);
}

void CAppManager::RemoveMessageListener(IMessageListener* listener, HWND window) {
    if (IWindow* object = FindWindowObject(window)) object->RemoveMessageHook(listener);
}

}  // namespace miravune
