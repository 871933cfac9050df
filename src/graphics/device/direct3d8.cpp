/*
 * Creates and resets the Direct3D device of a window and keeps one such object per window in a
 * process-wide manager. Creation and reset share _MakeParameters, which turns a size and bit depth
 * into presentation settings.
 */
#include "graphics/device/direct3d8.h"

#include "host/window/window.h"
#include "platform/app/app_manager.h"

namespace miravune {

// Registers even when Direct3D is unavailable, and the destructor always takes the entry back.
CDirect3D8::CDirect3D8(HWND window) : m_hWnd(window) {
    Reinitialize();
    CAppManager::RegisterDirect3D(this);
}

CDirect3D8::~CDirect3D8() { CAppManager::UnregisterDirect3D(this); }

bool CDirect3D8::Reinitialize() {
    Release();
    m_pDirect3D = host::Direct3D::Create();
    CreateDevice(0, 0, 0);
    return IsInitialized();
}

// The old device is gone even if creation fails, and then GetDevice returns null.
bool CDirect3D8::CreateDevice(int width, int height, int bitCount) {
    ReleaseDevice();
    if (!m_pDirect3D) return false;
    const host::PresentParameters parameters = _MakeParameters({width, height}, bitCount);
    m_pDevice = m_pDirect3D->CreateDevice(host::DeviceType::Hardware, m_hWnd, parameters);
    if (!m_pDevice) m_pDevice = m_pDirect3D->CreateDevice(host::DeviceType::Software, m_hWnd, parameters);
    return m_pDevice != nullptr;
}

bool CDirect3D8::Reset(int width, int height, int bitCount) {
    // A device exists only while Direct3D does, as Release drops it first, so _MakeParameters can
    // rely on the pointer.
    return m_pDevice && m_pDevice->Reset(_MakeParameters({width, height}, bitCount));
}

void CDirect3D8::Release() {
    ReleaseDevice();
    m_pDirect3D.reset();
}

host::PresentParameters CDirect3D8::_MakeParameters(SIZE size, int bitCount) const {
    const host::AdapterMode mode = m_pDirect3D->GetAdapterDisplayMode();
    host::PresentParameters parameters;
    parameters.backBufferCount = 1;
    parameters.swapEffect = host::SwapEffect::Discard;
    parameters.depthBufferBits = 16;
    // Windowed mode takes the desktop's pixel layout and ignores the size passed in. Full screen
    // takes the layout from the bit depth and the refresh rate from the current mode.
    parameters.windowed = bitCount == 0;
    if (parameters.windowed) {
        parameters.backBufferLayout = mode.layout;
    } else {
        parameters.backBufferSize = size == SIZE{} && m_hWnd ? m_hWnd->GetClientSize() : size;
        parameters.backBufferLayout =
            bitCount == 24 ? host::PixelLayout::Unknown : host::LayoutOfDepth(bitCount);
        parameters.refreshRate = mode.refreshRate;
    }
    return parameters;
}

CDirect3D8Manager& CDirect3D8Manager::GetInstance() {
    // The application registry has to be older, or it would be gone when what is left here leaves it.
    CAppManager::GetDirect3D();
    static CDirect3D8Manager manager;
    return manager;
}

}  // namespace miravune
