#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "host/window/window.h"
#include "platform/window/change_display.h"
#include "platform/window/message_hook_list.h"
#include "platform/window/window_create_param.h"

namespace miravune {

// The object behind a window. It can outlive its window and create another; whatever needs a window
// gives false or zero without one.
class IWindow {
public:
    virtual ~IWindow() = default;

    // Writes a centred position back into the parameters.
    virtual bool Create(CWindowCreateParam& param) = 0;
    virtual void Destroy() = 0;
    virtual bool Show() = 0;
    virtual bool Hide() = 0;

    // These leave the parameters of Create alone, and the Apply operations go back to them.
    virtual bool SetStyle(uint32_t style) = 0;
    virtual bool SetExStyle(uint32_t exStyle) = 0;
    virtual bool SetPos(int x, int y) = 0;
    virtual bool SetClientSize(int width, int height) = 0;
    virtual bool ApplyStyle() = 0;
    virtual bool ApplyExStyle() = 0;
    virtual bool ApplyPos() = 0;
    virtual bool ApplyClientSize() = 0;

    virtual HWND GetHWnd() const = 0;
    virtual SIZE GetClientSize() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsIconic() const = 0;
    virtual bool HasMenu() const = 0;
    // Whether one of this thread's windows had the focus before.
    virtual bool SetFocus() = 0;

    virtual void AddMessageHook(IMessageListener* listener) = 0;
    virtual void RemoveMessageHook(IMessageListener* listener) = 0;
    virtual int32_t WindowProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) = 0;

    // A bit count of 0 is windowed. A failed change leaves the window windowed.
    virtual bool SetFullScreen(int bitCount) = 0;
    virtual bool IsFullScreenAvailable(int bitCount) const = 0;
    virtual void SelectDisplayChanger(DisplayChangerChoice choice) = 0;
    virtual bool IsFullScreen() const = 0;
    virtual int GetFullScreenBitCount() const = 0;
};

bool IsStandardControlClass(std::string_view className);

// Owned by the application and used on its thread; any thread may ask for the handle and change hooks.
class CWindow : public IWindow {
public:
    CWindow();
    ~CWindow() override;

    bool Create(CWindowCreateParam& param) override;
    void Destroy() override;
    bool Show() override;
    bool Hide() override;

    bool SetStyle(uint32_t style) override;
    bool SetExStyle(uint32_t exStyle) override;
    bool SetPos(int x, int y) override;
    bool SetClientSize(int width, int height) override;
    bool ApplyStyle() override { return SetStyle(m_Param.style); }
    bool ApplyExStyle() override { return SetExStyle(m_Param.exStyle); }
    bool ApplyPos() override;
    bool ApplyClientSize() override { return SetClientSize(m_Param.width, m_Param.height); }

    HWND GetHWnd() const override { return m_hWnd; }
    SIZE GetClientSize() const override;
    bool IsActive() const override;
    bool IsIconic() const override;
    bool HasMenu() const override { return !m_Param.menuName.empty(); }
    bool SetFocus() override;

    void AddMessageHook(IMessageListener* listener) override { m_Hooks.Add(listener); }
    void RemoveMessageHook(IMessageListener* listener) override { m_Hooks.Remove(listener); }
    int32_t WindowProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) override;

    bool SetFullScreen(int bitCount) override;
    bool IsFullScreenAvailable(int bitCount) const override;
    void SelectDisplayChanger(DisplayChangerChoice choice) override { SetDisplayChanger(choice); }
    bool IsFullScreen() const override { return m_pChanger && m_pChanger->IsChanged(); }
    int GetFullScreenBitCount() const override { return m_FullScreenBitCount; }

protected:
    // The window's own handler, asked before the hooks.
    virtual int32_t OnMessage(HWND, uint32_t, WPARAM, LPARAM) { return 0; }
    void SetDisplayChanger(DisplayChangerChoice choice);
    void DeleteDisplayChanger();

    int32_t Dispatch(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam, bool allowDefault);
    const CChangeDisplay* GetDisplayChanger() const { return m_pChanger.get(); }

private:
    void _Place();

    std::unique_ptr<host::Window> m_pWindow;
    std::atomic<HWND> m_hWnd = nullptr;
    CWindowCreateParam m_Param;
    CMessageHookList m_Hooks;
    host::Window::Procedure m_PreviousProcedure;
    std::unique_ptr<CChangeDisplay> m_pChanger;
    int m_FullScreenBitCount = 0;
};

}  // namespace miravune
