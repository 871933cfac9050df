#pragma once

#include "host/window_handle.h"
#include "platform/window/change_display.h"

namespace miravune {

// Switches the display mode through the DirectDraw object of the constructing thread's window. When
// that window has none at construction, it acts as the plain changer for life; when the object is gone
// later, it fails. The window owns it. Application thread.
class CChangeDisplayDDraw final : public CChangeDisplay {
public:
    CChangeDisplayDDraw();
    ~CChangeDisplayDDraw() override { Reset(); }

    bool ChangeDisplay(int width, int height, int bitCount) override;
    bool Test(int width, int height, int bitCount) override {
        return m_Fallback.Test(width, height, bitCount);
    }
    bool Reset() override;
    bool IsChanged() const override { return m_bChanged || m_Fallback.IsChanged(); }
    DisplayChangerKind GetKind() const override { return DisplayChangerKind::DirectDraw; }

private:
    HWND m_hWnd;
    bool m_bUsesDirectDraw;
    bool m_bChanged = false;
    CChangeDisplayWin32API m_Fallback;
};

}  // namespace miravune
