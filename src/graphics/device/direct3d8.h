#pragma once

#include <memory>

#include "graphics/device/device_registry.h"
#include "host/adapter/direct3d.h"

namespace miravune {

// The Direct3D device of one window, at first windowed. `CDirect3D8Manager` owns it, and `CAppManager`
// knows it as that of the constructing thread, on which it is used.
class CDirect3D8 {
public:
    explicit CDirect3D8(HWND window);
    ~CDirect3D8();

    // Starts afresh. True when there is Direct3D, even if no device could be created.
    bool Reinitialize();

    // A `bitCount` of 0 is windowed; 15, 16 and 32 are full screen, where 0 by 0 is the client size.
    // Creating releases the present device first, and falls back to a software device.
    bool CreateDevice(int width, int height, int bitCount);
    bool Reset(int width, int height, int bitCount);

    void ReleaseDevice() { m_pDevice.reset(); }
    void Release();

    bool IsInitialized() const { return m_pDirect3D != nullptr; }
    HWND GetHWnd() const { return m_hWnd; }
    host::Direct3D* GetDirect3D() const { return m_pDirect3D.get(); }
    host::Direct3DDevice* GetDevice() const { return m_pDevice.get(); }

private:
    host::PresentParameters _MakeParameters(SIZE size, int bitCount) const;

    HWND m_hWnd;
    std::unique_ptr<host::Direct3D> m_pDirect3D;
    std::unique_ptr<host::Direct3DDevice> m_pDevice;
};

// The Direct3D objects of the process, by window. Any thread.
class CDirect3D8Manager {
public:
    static CDirect3D8Manager& GetInstance();

    // False when the window has one already or there is no Direct3D.
    static bool Initialize(HWND window) { return GetInstance().m_Devices.Add(window); }
    static CDirect3D8* Get(HWND window) { return GetInstance().m_Devices.Find(window); }
    static void Finalize(HWND window) { GetInstance().m_Devices.Remove(window); }

private:
    CDeviceRegistry<CDirect3D8> m_Devices;
};

}  // namespace miravune
