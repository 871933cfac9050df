/*
 * Decides Direct3D requests from the adapter's description and the desktop's mode. CreateDevice
 * builds a device and puts it through the same Reset that later changes use. The device remembers
 * the parameters it last accepted, and these tell it whether there is a full-screen mode to give
 * back.
 */
#include "host/adapter/direct3d.h"

#include "host/adapter/display_adapter.h"
#include "host/window/display.h"
#include "host/window/window.h"

namespace miravune::host {
namespace {

constexpr int kRefreshRate = 60;

// Depth and mode differ only for X1R5G5B5: it counts as depth 15 but is entered as a 16-bit mode,
// while depth 16 stands for R5G6B5.
struct LayoutRow {
    PixelLayout layout;
    int depth;
    int modeBitCount;
};

constexpr LayoutRow kLayouts[] = {
    {PixelLayout::X1R5G5B5, 15, 16},
    {PixelLayout::R5G6B5, 16, 16},
    {PixelLayout::R8G8B8, 24, 24},
    {PixelLayout::X8R8G8B8, 32, 32},
};

bool EnterFullScreen(const PresentParameters& parameters) {
    if (parameters.refreshRate != 0 && parameters.refreshRate != kRefreshRate) return false;
    for (const LayoutRow& row : kLayouts) {
        if (row.layout == parameters.backBufferLayout)
            return ChangeDisplayMode(parameters.backBufferSize, row.modeBitCount);
    }
    return false;
}

}  // namespace

PixelLayout LayoutOfDepth(int bitCount) {
    for (const LayoutRow& row : kLayouts) {
        if (row.depth == bitCount) return row.layout;
    }
    return PixelLayout::Unknown;
}

Direct3DDevice::~Direct3DDevice() {
    // Devices start out as windowed, so one whose first Reset was refused leaves the display
    // alone.
    if (!m_Parameters.windowed) RestoreDisplayMode();
}

bool Direct3DDevice::Reset(const PresentParameters& parameters) {
    PresentParameters next = parameters;
    if (next.windowed) {
        // Checked before full screen is left, so a wrong layout is refused with the mode still in
        // place.
        if (next.backBufferLayout != LayoutOfDepth(GetDesktopDepth())) return false;
        if (!m_Parameters.windowed && !RestoreDisplayMode()) return false;
        // Leaving full screen may have changed the depth, and a window has to follow the desktop.
        next.backBufferLayout = LayoutOfDepth(GetDesktopDepth());
        // Read only after the mode is restored, as that may alter the client size.
        if (next.backBufferSize == SIZE{}) next.backBufferSize = m_hWindow->GetClientSize();
    } else if (!EnterFullScreen(next)) {
        return false;
    }
    m_Parameters = next;
    return true;
}

std::unique_ptr<Direct3D> Direct3D::Create() {
    // The private constructor rules out make_unique.
    return std::unique_ptr<Direct3D>(GetDisplayAdapter().hasDirect3D ? new Direct3D : nullptr);
}

AdapterMode Direct3D::GetAdapterDisplayMode() const {
    return {GetScreenSize(), kRefreshRate, LayoutOfDepth(GetDesktopDepth())};
}

std::unique_ptr<Direct3DDevice> Direct3D::CreateDevice(DeviceType type, HWND window,
                                                       const PresentParameters& parameters) {
    // A software device does without acceleration; a hardware one is refused on an adapter that
    // lacks it.
    if (!window || (type == DeviceType::Hardware && !GetDisplayAdapter().isAccelerated)) return nullptr;
    std::unique_ptr<Direct3DDevice> device(new Direct3DDevice(type, window));
    if (!device->Reset(parameters)) return nullptr;
    return device;
}

}  // namespace miravune::host
