#pragma once

#include <memory>

#include "host/geometry.h"
#include "host/window_handle.h"

// The default adapter and its devices. A device checks its parameters and holds the display mode that
// they ask for; nothing draws with it. Both are used on the thread of the device's window.
namespace miravune::host {

enum class PixelLayout { Unknown, X1R5G5B5, R5G6B5, R8G8B8, X8R8G8B8 };
enum class SwapEffect { Discard, Flip, Copy };
enum class DeviceType { Hardware, Software };

struct AdapterMode {
    SIZE size;
    int refreshRate = 0;
    PixelLayout layout = PixelLayout::Unknown;
};

struct PresentParameters {
    bool windowed = false;
    // In a window, 0 by 0 is the client size and the layout must be the desktop's.
    SIZE backBufferSize;
    PixelLayout backBufferLayout = PixelLayout::Unknown;
    int backBufferCount = 0;
    SwapEffect swapEffect = SwapEffect::Discard;
    // 0 for no depth buffer.
    int depthBufferBits = 0;
    // For full screen; 0 is the adapter's choice.
    int refreshRate = 0;
};

// It gives the display mode back when it is destroyed.
class Direct3DDevice {
public:
    Direct3DDevice(const Direct3DDevice&) = delete;
    Direct3DDevice& operator=(const Direct3DDevice&) = delete;
    ~Direct3DDevice();

    // Parameters that are refused change nothing.
    bool Reset(const PresentParameters& parameters);

    DeviceType Type() const { return m_Type; }
    // With the size filled in.
    const PresentParameters& Parameters() const { return m_Parameters; }

private:
    friend class Direct3D;

    Direct3DDevice(DeviceType type, HWND window) : m_Type(type), m_hWindow(window) {}

    DeviceType m_Type;
    HWND m_hWindow;
    PresentParameters m_Parameters{.windowed = true, .backBufferSize = {}};
};

class Direct3D {
public:
    // Null when the adapter has no Direct3D.
    static std::unique_ptr<Direct3D> Create();

    AdapterMode GetAdapterDisplayMode() const;
    // Null when the type, the window or the parameters are refused.
    std::unique_ptr<Direct3DDevice> CreateDevice(DeviceType type, HWND window,
                                                 const PresentParameters& parameters);

private:
    Direct3D() = default;
};

// `Unknown` for a depth other than 15, 16, 24 and 32.
PixelLayout LayoutOfDepth(int bitCount);

}  // namespace miravune::host
