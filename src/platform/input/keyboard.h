#pragma once

#include "host/window/keys.h"
#include "platform/input/input_lock.h"

namespace miravune {

class IWindow;

// Keys, by their VK_* code, as they were at the frame's Update. All read as up while locked.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;

    virtual bool Update() = 0;
    virtual bool IsDown(int key) const = 0;
    // Went down in this frame.
    virtual bool IsTrigger(int key) const = 0;
    // Came up in this frame.
    virtual bool IsRelease(int key) const = 0;
    // 0 unlocks.
    virtual void Lock(uint32_t milliseconds) = 0;
    virtual void LockFrames(uint32_t frames) = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsValid() const = 0;
};

// Reads the window of the application thread that builds it. No key is down while that is inactive. Built
// where there is no such window, it reads the windows of the thread that updates it.
class CKeyboardWin32API : public IKeyboard {
public:
    CKeyboardWin32API();

    bool Update() override;
    bool IsDown(int key) const override { return _Has(m_Current, key); }
    bool IsTrigger(int key) const override { return _Has(m_Current & ~m_Previous, key); }
    bool IsRelease(int key) const override { return _Has(~m_Current & m_Previous, key); }
    void Lock(uint32_t milliseconds) override { m_Lock.Lock(milliseconds); }
    void LockFrames(uint32_t frames) override { m_Lock.LockFrames(frames); }
    bool IsLocked() const override { return m_Lock.IsLocked(); }
    bool IsValid() const override { return true; }

private:
    bool _Has(const KeyStates& keys, int key) const;

    IWindow* m_pWindow = nullptr;
    KeyStates m_Current;
    KeyStates m_Previous;
    CInputLock m_Lock;
};

// The keyboard that a game holds.
class CKeyboard final : public CKeyboardWin32API {};

}  // namespace miravune
