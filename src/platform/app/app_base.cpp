/*
 * Runs an application on its own thread: Run starts it, and ThreadProc opens the window, runs the
 * main loop and tears everything down again. Other threads ask it to close by posting WM_CLOSE,
 * which the pump in IsActive brings to OnMessage and _OnClose. An accepted request calls Stop, and
 * the loop ends when IsActive sees that the thread should no longer run. The window pointer is
 * shared between threads under m_WindowLock.
 */
#include "platform/app/app_base.h"

#include "host/window/message_queue.h"
#include "platform/app/app_manager.h"
#include "platform/thread/thread_list.h"
#include "platform/time/timer_thread.h"
#include "platform/window/main_window.h"

namespace miravune {
namespace {

constexpr uint32_t kWindowWaitMilliseconds = 10000;
// The pause between two pumps of the default main loop, which so turns about 60 times a second at
// most.
constexpr uint32_t kIdleFrameMilliseconds = 16;

// The question pumps messages while it is open, and so can meet another request to close.
std::atomic<bool> g_bCloseQueryRunning = false;

}  // namespace

// A request to stop that comes by way of the thread goes through the application's Stop.
class CAppBase::CAppThread final : public CThread {
public:
    explicit CAppThread(CAppBase& app) : m_App(app) {}

    void ThreadProc() override { m_App.ThreadProc(); }
    void RequestStop() override { m_App.Stop(); }

private:
    CAppBase& m_App;
};

CAppBase::CAppBase()
    : m_pTimerThread(std::make_unique<CTimerThread>()), m_pThread(std::make_unique<CAppThread>(*this)) {}

CAppBase::~CAppBase() {
    // The thread is stopped before the window object is released, since its body works with that
    // window.
    m_pThread->Stop();
    SetWindowObject(nullptr);
}

void CAppBase::MainLoop() {
    while (IsActive()) m_pThread->Sleep(kIdleFrameMilliseconds);
}

bool CAppBase::Run() {
    m_bFailed = false;
    if (m_pThread->Start()) {
        // ThreadProc sets m_bFailed before it signals, so the result read below is the final one.
        // If the wait times out, the flag is still false and Run reports success while the window
        // is being made.
        m_CreateWndEvent.Wait(kWindowWaitMilliseconds);
    } else {
        m_bFailed = true;
        // ThreadProc, which otherwise ends the timer thread, will not run in this case.
        m_pTimerThread->RequestStop();
    }
    return !m_bFailed;
}

bool CAppBase::Close() { return host::PostMessage(GetHWnd(), WM_CLOSE); }

bool CAppBase::ForceClose() {
    // Set before the message is posted, so the application thread finds it when WM_CLOSE arrives.
    // It stays set until the next OpenWindow, so a plain Close after it skips the question too.
    m_bForceClose = true;
    return Close();
}

bool CAppBase::IsActive() {
    // Pumping comes first, so a WM_CLOSE handled in this very call already ends the loop instead
    // of costing one more frame.
    PumpMessages();
    return m_pThread->IsRunning();
}

// The qualified name skips CAppThread's override, which calls Stop and would recurse without end.
void CAppBase::Stop() { m_pThread->CThread::RequestStop(); }

IWindow* CAppBase::GetWindow() const {
    // The lock covers just the reading of the pointer. The result is good until SetWindowObject
    // next replaces the window.
    const std::scoped_lock guard(m_WindowLock);
    return m_pWindow.get();
}

HWND CAppBase::GetHWnd() const {
    const std::scoped_lock guard(m_WindowLock);
    return m_pWindow ? m_pWindow->GetHWnd() : nullptr;
}

ITimerThread* CAppBase::GetTimerThread() { return m_pTimerThread.get(); }

CThread& CAppBase::GetThread() { return *m_pThread; }

int32_t CAppBase::OnMessage(HWND, uint32_t message, WPARAM, LPARAM) {
    switch (message) {
        case WM_DESTROY:
            if (m_bShutdownThreadsAtExit) host::PostQuitMessage();
            return 0;
        case WM_CLOSE: _OnClose(); return 1;
        // Goes the long way round: ForceClose posts WM_CLOSE, and _OnClose stops the thread when
        // that message is pumped.
        case WM_ENDSESSION: ForceClose(); return 1;
        default: return 0;
    }
}

void CAppBase::_OnClose() {
    if (m_bForceClose) {
        Stop();
        // Ends a message box that is open.
        host::PostQuitMessage();
    } else if (!g_bCloseQueryRunning.exchange(true)) {
        const bool allowed = OnCloseQuery();
        g_bCloseQueryRunning = false;
        if (allowed) Stop();
    }
}

// Without a window this and the three queries below answer false or 0.
bool CAppBase::SetFullScreen(int bitCount) { return GetWindow() && GetWindow()->SetFullScreen(bitCount); }

bool CAppBase::IsFullScreenAvailable(int bitCount) const {
    return GetWindow() && GetWindow()->IsFullScreenAvailable(bitCount);
}

bool CAppBase::IsFullScreen() const { return GetWindow() && GetWindow()->IsFullScreen(); }

int CAppBase::GetFullScreenBitCount() const { return GetWindow() ? GetWindow()->GetFullScreenBitCount() : 0; }

int CAppBase::PumpMessages() {
    host::PumpMessages();
    return 0;
}

void CAppBase::CreateWindowObject() {
    DestroyWindowObject();
    SetWindowObject(std::make_unique<CWindow>());
}

void CAppBase::DestroyWindowObject() { SetWindowObject(nullptr); }

// The old object goes outside the lock, since its last messages may ask for the window.
void CAppBase::SetWindowObject(std::unique_ptr<IWindow> window) {
    const std::scoped_lock guard(m_WindowLock);
    m_pWindow.swap(window);
}

bool CAppBase::OpenWindow() {
    // The window object exists before the hooks run, so they can reach it through GetWindow,
    // though it has no window on the desktop until Create.
    CreateWindowObject();
    m_bForceClose = false;
    CAppManager::RegisterAppBase(this);
    CAppManager::AddMessageListener(this);

    CWindowCreateParam param;
    OnPreCreate();
    OnSetupWindow(param);
    if (!GetWindow() || !GetWindow()->Create(param)) {
        DestroyWindowObject();
        CAppManager::UnregisterAppBase(this);
        return false;
    }
    GetHWnd()->BringToTop();
    return true;
}

void CAppBase::CloseWindow() {
    GetWindow()->Destroy();
    // Delivers what Destroy left in the queue while this object is still registered as a listener.
    PumpMessages();
    CAppManager::RemoveMessageListener(this);
    CAppManager::UnregisterAppBase(this);
}

void CAppBase::ThreadProc() {
    if (!m_pTimerThread->IsRunning()) m_pTimerThread->Start();
    // The window is created on this thread because a window belongs to the thread that creates it,
    // and this one pumps its messages.
    m_bFailed = !OpenWindow();
    m_CreateWndEvent.Set();
    if (m_bFailed) {
        m_pTimerThread->RequestStop();
        return;
    }

    MainLoop();
    // OnExit runs while the window still exists; other threads are shut down only after it has
    // been closed.
    OnExit();
    CloseWindow();
    m_pTimerThread->RequestStop();
    if (m_bShutdownThreadsAtExit) CThreadList::GetInstance().Shutdown();
    Stop();
}

// Passes screen mode changes from the window on to the application's hook.
class CFullScreenAppBase::CAppMainWindow final : public CMainWindow {
public:
    explicit CAppMainWindow(CFullScreenAppBase& owner) : m_Owner(owner) {}

private:
    void OnScreenModeChanged(int bitCount) override { m_Owner.OnScreenModeChanged(bitCount); }

    CFullScreenAppBase& m_Owner;
};

void CFullScreenAppBase::CreateWindowObject() {
    DestroyWindowObject();
    SetWindowObject(std::make_unique<CAppMainWindow>(*this));
}

}  // namespace miravune
