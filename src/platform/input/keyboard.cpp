#include "platform/input/keyboard.h"

#include "platform/app/app_base.h"
#include "platform/app/app_manager.h"
#include "platform/window/window.h"

namespace miravune {

CKeyboardWin32API::CKeyboardWin32API() {
    if (const IAppBase* app = CAppManager::GetAppBase()) m_pWindow = app->GetWindow();
}

bool CKeyboardWin32API::Update() {
    m_Lock.Update();
    const bool active = m_pWindow && m_pWindow->IsActive();
    m_Previous = active ? m_Current : KeyStates{};
    m_Current = active ? m_pWindow->GetHWnd()->PollKeys() : KeyStates{};
    return true;
}

// The desktop has already exchanged the mouse buttons of a left-handed player.
bool CKeyboardWin32API::_Has(const KeyStates& keys, int key) const {
    return !IsLocked() && key >= 0 && key < kKeyCount && keys[key];
}

}  // namespace miravune
