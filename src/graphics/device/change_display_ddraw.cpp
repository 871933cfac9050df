#include "graphics/device/change_display_ddraw.h"

#include "graphics/device/direct_draw.h"
#include "host/system/clock.h"
#include "platform/app/app_manager.h"

namespace miravune {
namespace {

// Milliseconds for the display to settle around a switch.
constexpr uint32_t kPauseBefore = 100;
constexpr uint32_t kPauseAfter = 200;

}  // namespace

CChangeDisplayDDraw::CChangeDisplayDDraw()
    : m_hWnd(CAppManager::GetHWnd()), m_bUsesDirectDraw(m_hWnd && CDirectDrawManager::Find(m_hWnd)) {}

bool CChangeDisplayDDraw::ChangeDisplay(int width, int height, int bitCount) {
    if (!m_bUsesDirectDraw) return m_Fallback.ChangeDisplay(width, height, bitCount);
    CDirectDraw* directDraw = CDirectDrawManager::Find(m_hWnd);
    if (!directDraw) return false;
    if (bitCount == 0) return Reset();

    host::Sleep(kPauseBefore);
    m_bChanged = true;
    if (!directDraw->SetCooperativeLevel(CDirectDraw::kFullScreenLevel) ||
        !directDraw->SetDisplayMode(width, height, bitCount)) {
        return false;
    }
    host::Sleep(kPauseAfter);
    return true;
}

bool CChangeDisplayDDraw::Reset() {
    if (!m_bUsesDirectDraw) return m_Fallback.Reset();
    if (!m_bChanged) return true;
    // Without the object the change stays in force: the failure is reported, and a Reset through an
    // object made later for the window ends it.
    CDirectDraw* directDraw = CDirectDrawManager::Find(m_hWnd);
    if (!directDraw) return false;

    host::Sleep(kPauseBefore);
    m_bChanged = false;
    if (!directDraw->RestoreDisplayMode() || !directDraw->SetCooperativeLevel(CDirectDraw::kWindowedLevel))
        return false;
    host::Sleep(kPauseAfter);
    return true;
}

}  // namespace miravune
