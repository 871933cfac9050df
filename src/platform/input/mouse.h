#pragma once

#include "platform/input/input_lock.h"
#include "platform/window/message_listener.h"

namespace miravune {

class IWindow;

// The buttons and the wheel as they were at the frame's Update: a trigger went down in this frame, a
// release came up in it. They are silent while locked. The position is live, in client coordinates.
class IMouse {
public:
    virtual ~IMouse() = default;

    virtual bool Update() = 0;
    virtual bool SetPos(POINT at) = 0;
    virtual bool SetPos(int x, int y) = 0;
    virtual POINT GetPos() const = 0;
    virtual void GetPos(int& x, int& y) const = 0;
    virtual bool IsLeftDown() const = 0;
    virtual bool IsRightDown() const = 0;
    virtual bool IsMiddleDown() const = 0;
    virtual bool IsLeftTrigger() const = 0;
    virtual bool IsRightTrigger() const = 0;
    virtual bool IsMiddleTrigger() const = 0;
    virtual bool IsLeftRelease() const = 0;
    virtual bool IsRightRelease() const = 0;
    virtual bool IsMiddleRelease() const = 0;
    // Notches turned in this frame, positive toward the player.
    virtual int GetWheel() const = 0;
    // 0 unlocks.
    virtual void Lock(uint32_t milliseconds) = 0;
    virtual void LockFrames(uint32_t frames) = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsValid() const = 0;
};

// Listens to the window of the application thread that builds it, and must go before that window's
// object. A frame is empty while the window is inactive or the pointer is outside it.
class CMouseWin32API : public IMouse, public IMessageListener {
public:
    CMouseWin32API();
    CMouseWin32API(const CMouseWin32API&) = delete;
    CMouseWin32API& operator=(const CMouseWin32API&) = delete;
    ~CMouseWin32API() override;

    bool Update() override;
    bool SetPos(POINT at) override;
    bool SetPos(int x, int y) override { return SetPos(POINT{x, y}); }
    POINT GetPos() const override;
    void GetPos(int& x, int& y) const override;
    bool IsLeftDown() const override { return _IsDown(MK_LBUTTON); }
    bool IsRightDown() const override { return _IsDown(MK_RBUTTON); }
    bool IsMiddleDown() const override { return _IsDown(MK_MBUTTON); }
    bool IsLeftTrigger() const override { return _IsTrigger(MK_LBUTTON); }
    bool IsRightTrigger() const override { return _IsTrigger(MK_RBUTTON); }
    bool IsMiddleTrigger() const override { return _IsTrigger(MK_MBUTTON); }
    bool IsLeftRelease() const override { return _IsRelease(MK_LBUTTON); }
    bool IsRightRelease() const override { return _IsRelease(MK_RBUTTON); }
    bool IsMiddleRelease() const override { return _IsRelease(MK_MBUTTON); }
    int GetWheel() const override { return IsLocked() ? 0 : m_State.wheel; }
    void Lock(uint32_t milliseconds) override { m_Lock.Lock(milliseconds); }
    void LockFrames(uint32_t frames) override { m_Lock.LockFrames(frames); }
    bool IsLocked() const override { return m_Lock.IsLocked(); }
    bool IsValid() const override { return true; }

    int32_t OnMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) override;

private:
    // Buttons are sets of MK_* bits.
    struct State {
        uint32_t current = 0;
        uint32_t previous = 0;
        int wheel = 0;
        // Gathered from the messages since the last Update.
        uint32_t held = 0;
        uint32_t pressed = 0;
        int wheelSum = 0;
    };

    bool _IsDown(uint32_t button) const { return !IsLocked() && (m_State.current & button); }
    bool _IsTrigger(uint32_t button) const { return _IsDown(button) && !(m_State.previous & button); }
    bool _IsRelease(uint32_t button) const {
        return !IsLocked() && (~m_State.current & m_State.previous & button);
    }
    HWND _GetHWnd() const;
    void _Press(uint32_t button);

    IWindow* m_pWindow = nullptr;
    State m_State;
    CInputLock m_Lock;
};

// The mouse that a game holds.
class CMouse final : public CMouseWin32API {};

}  // namespace miravune
