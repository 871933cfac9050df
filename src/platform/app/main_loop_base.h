#pragma once

#include <array>

#include "host/window_handle.h"

namespace miravune {

class IAppBase;
class IWindow;

class IMainLoop {
public:
    virtual ~IMainLoop() = default;

    virtual int MainLoop() = 0;
    // Binds to the calling thread's application again, then runs MainLoop.
    virtual int Run() = 0;
    virtual void Close() = 0;
    virtual void ForceClose() = 0;
    // Pumps the messages, and tells whether the loop is to go on.
    virtual bool IsActive() = 0;
    virtual void Stop() = 0;
    virtual IAppBase* GetAppBase() const = 0;
    virtual HWND GetHWnd() const = 0;
    // A bit count of 0 is windowed.
    virtual bool SetFullScreen(int bitCount) = 0;
    virtual bool IsBitCountUsable(int bitCount) const = 0;
    virtual bool IsFullScreen() const = 0;
    virtual int GetFullScreenBitCount() const = 0;
};

// The base of the object that runs the frames. It is built and used on the application thread, is that
// thread's registered main loop while it lives, and forwards to the application and its window.
class CMainLoopBase : public IMainLoop {
public:
    CMainLoopBase();
    CMainLoopBase(const CMainLoopBase&) = delete;
    CMainLoopBase& operator=(const CMainLoopBase&) = delete;
    ~CMainLoopBase() override;

    int MainLoop() override;
    int Run() override;
    void Close() override;
    void ForceClose() override;
    bool IsActive() override;
    void Stop() override;
    IAppBase* GetAppBase() const override { return m_pAppBase; }
    HWND GetHWnd() const override { return m_hWnd; }
    bool SetFullScreen(int bitCount) override;
    bool IsBitCountUsable(int bitCount) const override;
    bool IsFullScreen() const override;
    int GetFullScreenBitCount() const override;

private:
    static constexpr std::array kBitCounts{16, 24, 32};

    void _Bind();
    IWindow* _GetWindow() const;

    IAppBase* m_pAppBase = nullptr;
    HWND m_hWnd = nullptr;
    std::array<bool, kBitCounts.size()> m_Usable{};
};

}  // namespace miravune
