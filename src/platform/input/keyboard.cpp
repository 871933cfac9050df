#include "platform/input/keyboard.h"

#include "host/window/window.h"
#include "host/window/window_list.h"
#include "platform/app/app_base.h"
#include "platform/app/app_manager.h"
#include "platform/window/window.h"

namespace miravune {
namespace {

// The keys that the calling thread's windows hold; none when it has no window.
KeyStates PollThreadKeys() {
    KeyStates keys;
    for (HWND window : host::GetThreadWindows()) keys |= window->PollKeys();
    return keys;
}

}  // namespace

CKeyboardWin32API::CKeyboardWin32API() {
    if (const IAppBase* app = CAppManager::GetAppBase()) m_pWindow = app->GetWindow();
}

bool CKeyboardWin32API::Update() {
    m_Lock.Update();
    if (m_pWindow && !m_pWindow->IsActive()) {
        m_Previous = m_Current = {};
        return true;
    }
    m_Previous = m_Current;
    m_Current = m_pWindow ? m_pWindow->GetHWnd()->PollKeys() : PollThreadKeys();
    return true;
}

// The desktop has already exchanged the mouse buttons of a left-handed player.
bool CKeyboardWin32API::_Has(const KeyStates& keys, int key) const {
    return !IsLocked() && key >= 0 && key < kKeyCount && keys[key];
}

}  // namespace miravune
