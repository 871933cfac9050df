#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "host/window_handle.h"
#include "platform/thread/critical_section.h"

namespace miravune {

// Owns at most one device for each window. Any thread.
template <class Device>
class CDeviceRegistry {
public:
    // False when the window has one already, or the new one did not come up.
    bool Add(HWND window) {
        CCriticalLock lock(m_Lock);
        if (Find(window)) return false;
        auto device = std::make_unique<Device>(window);
        if (!device->IsInitialized()) return false;
        m_Devices.push_back(std::move(device));
        return true;
    }

    Device* Find(HWND window) {
        CCriticalLock lock(m_Lock);
        const auto found = std::ranges::find(m_Devices, window, &Device::GetHWnd);
        return found != m_Devices.end() ? found->get() : nullptr;
    }

    void Remove(HWND window) {
        CCriticalLock lock(m_Lock);
        const auto found = std::ranges::find(m_Devices, window, &Device::GetHWnd);
        if (found == m_Devices.end()) return;
        // Off the list first: giving the display mode back runs message handlers, which may look here.
        const std::unique_ptr<Device> device = std::move(*found);
        m_Devices.erase(found);
    }

private:
    CCriticalSection m_Lock;
    std::vector<std::unique_ptr<Device>> m_Devices;
};

}  // namespace miravune
