#pragma once

#include <memory>

#include "graphics/device/device_registry.h"
#include "host/adapter/direct_draw.h"

namespace miravune {

class CDirectDraw;

// The clipper of a DirectDraw object's window. It holds nothing without a device or a window.
class CDirectDrawClipper {
public:
    explicit CDirectDrawClipper(const CDirectDraw& owner);

    const host::DirectDrawClipper* GetClipper() const { return m_Clipper.window ? &m_Clipper : nullptr; }

private:
    host::DirectDrawClipper m_Clipper;
};

// The DirectDraw device of one window, accelerated when it can be and emulated otherwise.
// `CDirectDrawManager` owns it, and it is used on the window's thread.
class CDirectDraw {
public:
    static constexpr uint32_t kWindowedLevel = DDSCL_NORMAL | DDSCL_MULTITHREADED;
    static constexpr uint32_t kFullScreenLevel = DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE | DDSCL_MULTITHREADED;

    explicit CDirectDraw(HWND window);
    ~CDirectDraw() { Release(); }

    // Gives the display mode back and empties every surface that was created on this object.
    void Release();

    bool IsInitialized() const { return m_pDirectDraw != nullptr; }
    HWND GetHWnd() const { return m_hWnd; }
    host::DirectDraw* GetDirectDraw() const { return m_pDirectDraw.get(); }
    // For those who may outlive this object.
    std::weak_ptr<CDirectDraw> GetWeakPointer() const { return m_pSelf; }

    bool SetCooperativeLevel(uint32_t flags);
    bool IsFullScreen() const { return m_bFullScreen; }
    // The monitor keeps its own refresh rate.
    bool SetDisplayMode(int width, int height, int bitCount, int refreshRate = 0);
    bool RestoreDisplayMode();

    bool CreateClipper();
    void DeleteClipper() { m_pClipper.reset(); }
    const host::DirectDrawClipper* GetClipper() const {
        return m_pClipper ? m_pClipper->GetClipper() : nullptr;
    }

private:
    void _Initialize();

    HWND m_hWnd;
    std::unique_ptr<host::DirectDraw> m_pDirectDraw;
    std::unique_ptr<CDirectDrawClipper> m_pClipper;
    bool m_bFullScreen = false;
    // Owns nothing; it only ends with this object.
    std::shared_ptr<CDirectDraw> m_pSelf{this, [](CDirectDraw*) {}};
};

// The DirectDraw objects of the process, by window. While a window has one, its surface handles get
// their pixels from it, and they lose them when it is released. Any thread.
class CDirectDrawManager {
public:
    static CDirectDrawManager& GetInstance();

    // False when the window has one already or none can be had.
    static bool Initialize(HWND window) { return GetInstance().m_Devices.Add(window); }
    static CDirectDraw* Find(HWND window) { return GetInstance().m_Devices.Find(window); }
    static void Release(HWND window) { GetInstance().m_Devices.Remove(window); }

private:
    CDeviceRegistry<CDirectDraw> m_Devices;
};

}  // namespace miravune
