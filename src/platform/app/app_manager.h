#pragma once

#include <cstdint>

#include "host/window_handle.h"

namespace miravune {

class CDirect3D8;
class IAppBase;
class IBackBuffer;
class IMainLoop;
class IMessageListener;

// All that the registry knows of a sound device.
class ISoundDevice {
public:
    virtual ~ISoundDevice() = default;
};

// The registry through which any object finds its application and what belongs to the window. It
// owns none of them, and any thread may use it. A null window means the calling thread's entry.
class CAppManager {
public:
    CAppManager() = delete;

    static HWND GetHWnd();
    static IAppBase* GetAppBase(HWND window = nullptr);
    static IMainLoop* GetMainLoop(HWND window = nullptr);
    static IBackBuffer* GetBackBuffer(HWND window = nullptr);
    static ISoundDevice* GetSoundDevice(HWND window = nullptr);
    static CDirect3D8* GetDirect3D(HWND window = nullptr);
    static int32_t GetUserValue(HWND window = nullptr);
    // The window of the application that the thread registered, so that one thread can find another's.
    static HWND _GetHWndOfThread(uint32_t threadId);

    // A template only so that the wrapper, which lives in a higher layer, need not be known here.
    template <class Wrapper = CDirect3D8>
    static auto GetDirect3DDevice(HWND window = nullptr) {
        Wrapper* wrapper = GetDirect3D(window);
        return wrapper ? wrapper->GetDevice() : nullptr;
    }

    // A window that nobody has registered also starts an entry for the calling thread.
    static void RegisterAppBase(IAppBase* app, HWND window = nullptr);
    static void RegisterMainLoop(IMainLoop* loop, HWND window = nullptr);
    static void RegisterBackBuffer(IBackBuffer* buffer, HWND window = nullptr);
    static void RegisterSoundDevice(ISoundDevice* device, HWND window = nullptr);
    static void RegisterDirect3D(CDirect3D8* wrapper, HWND window = nullptr);
    static void RegisterUserValue(int32_t value, HWND window = nullptr);

    // Each clears the first entry, of any thread, that holds the value.
    static void UnregisterAppBase(IAppBase* app);
    static void UnregisterMainLoop(IMainLoop* loop);
    static void UnregisterBackBuffer(IBackBuffer* buffer);
    static void UnregisterSoundDevice(ISoundDevice* device);
    static void UnregisterDirect3D(CDirect3D8* wrapper);
    static void UnregisterUserValue(int32_t value);

    // Nothing happens without an application that has a window object.
    static void AddMessageListener(IMessageListener* listener, HWND window = nullptr);
    static void RemoveMessageListener(IMessageListener* listener, HWND window = nullptr);
};

}  // namespace miravune
