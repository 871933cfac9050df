#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/thread/event.h"
#include "platform/window/message_listener.h"

namespace miravune {

class CThread;
class CTimerThread;
class ITimerThread;
class IWindow;
struct CWindowCreateParam;

class IAppBase {
public:
    virtual ~IAppBase() = default;

    // The body of the application thread, run once the window exists.
    virtual void MainLoop() = 0;
    // Starts the application thread and waits, ten seconds at most, for the window.
    virtual bool Run() = 0;
    // Asks to close, as the close button does; the application may refuse. Any thread.
    virtual bool Close() = 0;
    // Closes without the question. Any thread.
    virtual bool ForceClose() = 0;
    // Pumps the messages, and tells whether the main loop is to go on.
    virtual bool IsActive() = 0;
    // Ends the main loop at its next IsActive. Any thread.
    virtual void Stop() = 0;
    virtual IWindow* GetWindow() const = 0;
    virtual HWND GetHWnd() const = 0;
    virtual ITimerThread* GetTimerThread() = 0;
};

// The application: its thread, its window, the message pump and the timer thread. The first thread
// builds it, calls Run, waits until the thread list is empty and destroys it. Everything else,
// the hooks too, runs on the application thread.
class CAppBase : public IAppBase, public IMessageListener {
public:
    CAppBase();
    ~CAppBase() override;

    void MainLoop() override;
    bool Run() override;
    bool Close() override;
    bool ForceClose() override;
    bool IsActive() override;
    void Stop() override;
    IWindow* GetWindow() const override;
    HWND GetHWnd() const override;
    ITimerThread* GetTimerThread() override;
    int32_t OnMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) override;

    CThread& GetThread();
    // Whether the window could not be created. Unlike Run, it is also right when that took long.
    bool HasFailed() const { return m_bFailed; }

    // On by default: at its end the application thread stops every other engine thread.
    void SetShutdownThreadsAtExit(bool shutdown) { m_bShutdownThreadsAtExit = shutdown; }
    bool IsShutdownThreadsAtExit() const { return m_bShutdownThreadsAtExit; }

    bool SetFullScreen(int bitCount);
    bool IsFullScreenAvailable(int bitCount) const;
    bool IsFullScreen() const;
    int GetFullScreenBitCount() const;

protected:
    virtual void OnPreCreate() {}
    virtual void OnSetupWindow(CWindowCreateParam&) {}
    virtual void OnSpareHook() {}
    virtual void OnExit() {}
    // Whether a request to close may stop the application.
    virtual bool OnCloseQuery() { return true; }
    virtual int PumpMessages();
    virtual void CreateWindowObject();
    virtual void DestroyWindowObject();

    void SetWindowObject(std::unique_ptr<IWindow> window);

    // What comes before and after the main loop: registering the application for the calling thread
    // with a new window, and undoing that.
    bool OpenWindow();
    void CloseWindow();

private:
    class CAppThread;

    void ThreadProc();
    void _OnClose();

    mutable std::mutex m_WindowLock;
    std::unique_ptr<IWindow> m_pWindow;
    std::unique_ptr<CTimerThread> m_pTimerThread;
    CEvent m_CreateWndEvent;
    std::unique_ptr<CAppThread> m_pThread;
    std::atomic<bool> m_bForceClose = false;
    std::atomic<bool> m_bShutdownThreadsAtExit = true;
    std::atomic<bool> m_bFailed = false;
};

// An application whose window can switch to full screen; see CMainWindow.
class CFullScreenAppBase : public CAppBase {
protected:
    void CreateWindowObject() override;
    // After every switch, with the new bit count or 0 for a window.
    virtual void OnScreenModeChanged(int /*bitCount*/) {}

private:
    class CAppMainWindow;
};

}  // namespace miravune
