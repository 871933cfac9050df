/*
 * Opens the DirectDraw device of a window, in hardware if it can and in emulation otherwise, and
 * takes it down again. Construction initializes COM, creates the device, sets the windowed level
 * and then builds the clipper, which stays empty unless the device exists. `Release` goes the
 * other way, and a second call finds no device and stops early, so COM is given up once for each
 * device.
 */
#include "graphics/device/direct_draw.h"

#include "graphics/device/change_display_ddraw.h"
#include "graphics/device/direct_draw_surface.h"
#include "platform/thread/com.h"

namespace miravune {
namespace {

// Here rather than beside the changer, which no program names and the linker would leave out.
const bool g_bChangerOffered = [] {
    SetDirectDrawChangerFactory(
        []() -> std::unique_ptr<CChangeDisplay> { return std::make_unique<CChangeDisplayDDraw>(); });
    return true;
}();

}  // namespace

CDirectDrawClipper::CDirectDrawClipper(const CDirectDraw& owner) {
    if (owner.IsInitialized()) m_Clipper.window = owner.GetHWnd();
}

CDirectDraw::CDirectDraw(HWND window) : m_hWnd(window) { _Initialize(); }

void CDirectDraw::_Initialize() {
    if (!ComInitialize()) return;
    m_pDirectDraw = host::DirectDraw::Create(host::DirectDrawDriver::Hardware);
    if (!m_pDirectDraw) m_pDirectDraw = host::DirectDraw::Create(host::DirectDrawDriver::Emulation);
    if (!m_pDirectDraw) {
        // Gives back the `ComInitialize` above, because `Release` returns before its own call when
        // there is no device.
        ComUninitialize();
        return;
    }
    SetCooperativeLevel(kWindowedLevel);
    CreateClipper();
}

void CDirectDraw::Release() {
    DeleteClipper();
    if (!m_pDirectDraw) return;
    // Mode and level are restored through the device, so this has to precede the reset below.
    if (m_bFullScreen) {
        RestoreDisplayMode();
        SetCooperativeLevel(kWindowedLevel);
    }
    GetDirectDrawSurfaceList().ReleaseAll(this);
    m_pDirectDraw.reset();
    ComUninitialize();
}

bool CDirectDraw::SetCooperativeLevel(uint32_t flags) {
    if (!m_pDirectDraw || !m_pDirectDraw->SetCooperativeLevel(m_hWnd, flags)) return false;
    // A refused change leaves the flag alone, so it tells which level is really in force.
    m_bFullScreen = (flags & DDSCL_FULLSCREEN) != 0;
    return true;
}

bool CDirectDraw::SetDisplayMode(int width, int height, int bitCount, int) {
    return m_pDirectDraw && m_pDirectDraw->SetDisplayMode({width, height}, bitCount);
}

bool CDirectDraw::RestoreDisplayMode() { return m_pDirectDraw && m_pDirectDraw->RestoreDisplayMode(); }

bool CDirectDraw::CreateClipper() {
    m_pClipper = std::make_unique<CDirectDrawClipper>(*this);
    return GetClipper() != nullptr;
}

CDirectDrawManager& CDirectDrawManager::GetInstance() {
    static CDirectDrawManager manager;
    return manager;
}

}  // namespace miravune
