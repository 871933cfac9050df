#pragma once

#include <memory>

#include "graphics/surface/forwarding_surface.h"

namespace miravune {

// The surface that drawing code holds. Each `Create` and `Load` picks and owns an implementation: a
// DirectDraw surface while the owner window has a DirectDraw object, else a DIB section when a device
// context is wanted, else plain memory. The owner and the automatic restoring belong to the handle and
// outlast the implementation; the colour key and the alpha plane do not. Application thread only.
class CSurface : public CForwardingSurface {
public:
    CSurface();

    bool Create(int width, int height, int bitCount = 0, bool withDC = false) override;
    bool Load(const std::string& path, int bitCount = 0, bool withDC = false) override;
    void Release() override;

    void SetAutoRestore(bool autoRestore) override;
    bool IsAutoRestore() const override { return m_AutoRestore; }
    void SetOwner(HWND owner) override;
    HWND GetOwner() const override { return m_Owner; }

    // Whether the next `Create` or `Load` may pick DirectDraw.
    void SetUseVideoMemory(bool use) { m_UseVideoMemory = use; }
    ISurface* GetImpl() const { return m_pImpl.get(); }
    bool HasImpl() const { return m_pImpl != nullptr; }

private:
    ISurface& _CreateImpl(bool withDC);

    bool m_UseVideoMemory = true;
    bool m_AutoRestore = true;
    HWND m_Owner;
    std::unique_ptr<ISurface> m_pImpl;
};

}  // namespace miravune
