/*
 * Forwards a thread's main loop to the application and window that the same thread registered. The
 * application must be registered before the object is built, since construction looks it up and
 * asks its window, just once, which bit counts it offers. Without an application the forwarding
 * calls do nothing or give false or 0.
 */
#include "platform/app/main_loop_base.h"

#include "host/system/clock.h"
#include "platform/app/app_base.h"
#include "platform/app/app_manager.h"
#include "platform/window/window.h"

namespace miravune {

CMainLoopBase::CMainLoopBase() {
    CAppManager::RegisterMainLoop(this);
    _Bind();
    if (const IWindow* window = _GetWindow()) {
        for (size_t i = 0; i < kBitCounts.size(); ++i)
            m_Usable[i] = window->IsFullScreenAvailable(kBitCounts[i]);
    }
}

CMainLoopBase::~CMainLoopBase() { CAppManager::UnregisterMainLoop(this); }

// `IsActive` pumps the messages, so with no frames to run they are seen to about 50 times a
// second.
int CMainLoopBase::MainLoop() {
    constexpr uint32_t kIdleMilliseconds = 20;
    while (IsActive()) host::Sleep(kIdleMilliseconds);
    return 0;
}

int CMainLoopBase::Run() {
    // The application may have changed since construction. Only the binding is renewed; `m_Usable`
    // keeps its first answers.
    _Bind();
    return MainLoop();
}

void CMainLoopBase::Close() {
    if (m_pAppBase) m_pAppBase->Close();
}

void CMainLoopBase::ForceClose() {
    if (m_pAppBase) m_pAppBase->ForceClose();
}

bool CMainLoopBase::IsActive() { return m_pAppBase && m_pAppBase->IsActive(); }

void CMainLoopBase::Stop() {
    if (m_pAppBase) m_pAppBase->Stop();
}

bool CMainLoopBase::SetFullScreen(int bitCount) {
    return _GetWindow() && _GetWindow()->SetFullScreen(bitCount);
}

bool CMainLoopBase::IsBitCountUsable(int bitCount) const {
    for (size_t i = 0; i < kBitCounts.size(); ++i) {
        if (kBitCounts[i] == bitCount) return m_Usable[i];
    }
    // 8 is not in the table and gives false; 0, being windowed, needs no support and gives true.
    return bitCount == 0;
}

bool CMainLoopBase::IsFullScreen() const { return _GetWindow() && _GetWindow()->IsFullScreen(); }

int CMainLoopBase::GetFullScreenBitCount() const {
    return _GetWindow() ? _GetWindow()->GetFullScreenBitCount() : 0;
}

void CMainLoopBase::_Bind() {
    m_pAppBase = CAppManager::GetAppBase();
    m_hWnd = CAppManager::GetHWnd();
}

IWindow* CMainLoopBase::_GetWindow() const { return m_pAppBase ? m_pAppBase->GetWindow() : nullptr; }

}  // namespace miravune
