#include "graphics/surface/surface_handle.h"

#include "graphics/surface/dd_surface.h"
#include "graphics/surface/mem_surface.h"
#include "platform/app/app_manager.h"

namespace miravune {

CSurface::CSurface() : m_Owner(CAppManager::GetHWnd()) {}

bool CSurface::Create(int width, int height, int bitCount, bool withDC) {
    if (!_CreateImpl(withDC).Create(width, height, bitCount, withDC)) Release();
    return HasImpl();
}

bool CSurface::Load(const std::string& path, int bitCount, bool withDC) {
    if (!_CreateImpl(withDC).Load(path, bitCount, withDC)) Release();
    return HasImpl();
}

void CSurface::Release() {
    _SetTarget(nullptr);
    m_pImpl.reset();
}

void CSurface::SetAutoRestore(bool autoRestore) {
    m_AutoRestore = autoRestore;
    if (IsCreated()) m_pImpl->SetAutoRestore(autoRestore);
}

void CSurface::SetOwner(HWND owner) {
    m_Owner = owner;
    if (IsCreated()) m_pImpl->SetOwner(owner);
}

ISurface& CSurface::_CreateImpl(bool withDC) {
    Release();
    if (CDirectDraw* directDraw = m_UseVideoMemory ? CDirectDrawManager::Find(m_Owner) : nullptr) {
        m_pImpl = std::make_unique<CDDSurface>(directDraw);
    } else if (withDC) {
        m_pImpl = std::make_unique<CDIBSurface>();
    } else {
        m_pImpl = std::make_unique<CMemSurface>();
    }
    m_pImpl->SetOwner(m_Owner);
    m_pImpl->SetAutoRestore(m_AutoRestore);
    _SetTarget(m_pImpl.get());
    return *m_pImpl;
}

}  // namespace miravune
