#pragma once

#include "platform/window/window.h"

namespace miravune {

// A window whose maximise box leads to full screen. There it shows a bar while the pointer is at the
// top, and it goes back to a window when it is restored, minimised or loses the focus.
class CMainWindow : public CWindow {
public:
    bool Create(CWindowCreateParam& param) override;
    void Destroy() override;
    int32_t WindowProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) override;
    bool SetFullScreen(int bitCount) override;

protected:
    // After every switch, with the new bit count or 0.
    virtual void OnScreenModeChanged(int /*bitCount*/) {}

private:
    bool _OnMainWindowMessage(uint32_t message, WPARAM wParam, LPARAM lParam);
    bool _OnSystemCommand(WPARAM command);
    bool _ReturnToFullScreen();
    void ShowMenuBar();
    void HideMenuBar();

    // Not 0 while minimised from full screen.
    int m_SavedBitCount = 0;
    bool m_bEraseOnce = false;
};

}  // namespace miravune
