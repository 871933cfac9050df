#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string_view>

#include "host/window/desktop.h"
#include "host/window/keys.h"
#include "host/window/message_box.h"

namespace miravune::test {

// Takes the place of the machine's desktop while it lives, and must outlive every window. Input goes
// to the newest window and arrives at its next pump. A window gets the focus when it is shown.
// Positions are the window's pixels on the screen, which are client coordinates until it goes full
// screen on a screen of another size. Texts are UTF-8. Any thread may call it.
class ManualDesktop final : public host::Desktop {
public:
    explicit ManualDesktop(SIZE screen = {800, 600});
    ~ManualDesktop() override;

    void Send(host::DesktopEvent event);

    // VK_LBUTTON and its like go to Press, Release and Click, not to these.
    void PressKey(int key) { Send({Kind::KeyDown, key}); }
    void ReleaseKey(int key) { Send({Kind::KeyUp, key}); }
    void TapKey(int key);

    // The pointer starts outside the window.
    void MoveTo(POINT at);
    void LeaveWindow() { Send({Kind::PointerLeave}); }
    void Press(int button = VK_LBUTTON) { Send({Kind::ButtonDown, button, GetPointer()}); }
    void Release(int button = VK_LBUTTON) { Send({Kind::ButtonUp, button, GetPointer()}); }
    void Click(POINT at, int button = VK_LBUTTON);
    // Positive is away from the player.
    void TurnWheel(int notches) { Send({Kind::Wheel, notches}); }

    // Types plainly, or commits the composition.
    void Type(std::string_view text) { Send({Kind::TextCommit, 0, {}, std::string(text)}); }
    // The cursor counts characters, and is at the end unless given. No text abandons the composition.
    void Compose(std::string_view text, int cursor = -1) {
        Send({Kind::TextEdit, cursor, {}, std::string(text)});
    }

    void SetFocus(bool focused) { Send({focused ? Kind::FocusGained : Kind::FocusLost}); }
    void ClickCloseBox() { Send({Kind::CloseRequest}); }
    void ClickMaximizeBox() { Send({Kind::Maximized}); }
    // What SIGTERM does.
    void Terminate() { Send({Kind::Terminate}); }

    // Each open message box takes the next reaction. With none left it fails the test and is dismissed.
    void AnswerNextBox(host::MessageAnswer answer);
    void OnNextBox(std::function<void()> reaction);
    std::vector<host::Question> GetQuestions() const;

    void SetBitCount(int bitCount);
    void RefuseWindows();
    void RefuseFullScreen();

    // What has been presented, as 0x00RRGGBB.
    uint32_t Pixel(POINT at) const;
    host::Canvas Screenshot() const;
    // How many pixels have been presented since the last call.
    int64_t TakePresentedPixels();

    struct WindowState {
        std::string title;
        SIZE size;
        POINT position;
        bool visible = false;
        bool minimized = false;
        bool fullScreen = false;
        bool pointerShown = true;
        bool textInput = false;
        RECT caret;
    };
    WindowState GetWindowState() const;

    std::unique_ptr<host::DesktopWindow> OpenWindow(const host::WindowSetup& setup,
                                                    std::string& reason) override;
    SIZE GetScreenSize() override { return m_Screen; }
    int GetBitCount() override;
    POINT GetPointer() override;
    bool WarpPointer(POINT at) override;

private:
    using Kind = host::DesktopEvent::Kind;
    class ManualWindow;

    void _React(const host::Question& question);

    const SIZE m_Screen;
    mutable std::recursive_mutex m_Lock;
    std::vector<ManualWindow*> m_Windows;
    std::deque<std::function<void()>> m_Reactions;
    std::vector<host::Question> m_Questions;
    POINT m_Pointer{-1, -1};
    int m_BitCount = 32;
    int64_t m_PresentedPixels = 0;
    bool m_bRefuseWindows = false;
    bool m_bRefuseFullScreen = false;
};

}  // namespace miravune::test
