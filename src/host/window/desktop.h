#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "host/canvas/canvas.h"
#include "host/window/window_setup.h"

// The seam between a Window and the machine's desktop. Positions here are the desktop's own pixels,
// relative to the window, and texts are UTF-8.
namespace miravune::host {

struct DesktopEvent {
    enum class Kind {
        KeyDown,      // value: VK_*
        KeyRepeat,    // value: VK_*
        KeyUp,        // value: VK_*
        PointerMove,  // at
        PointerLeave,
        ButtonDown,  // value: VK_*BUTTON; at
        ButtonUp,    // value: VK_*BUTTON; at
        Wheel,       // value: notches away from the player
        TextEdit,    // text: the composition so far; value: the cursor, in characters
        TextCommit,  // text
        FocusGained,
        FocusLost,
        Minimized,
        Maximized,
        Restored,
        Exposed,  // also after a change of size
        CloseRequest,
        Terminate,
    };

    Kind kind;
    int value = 0;
    POINT at{};
    std::string text{};
};

// What a message box is asking, in code page 932.
struct Question {
    std::string text;
    std::string caption;
    bool yesOrNo = false;
};

// One window on the desktop, used on the thread that opened it. The base shows nothing and hears
// nothing, which is all that a child window needs.
class DesktopWindow {
public:
    virtual ~DesktopWindow() = default;

    virtual std::optional<DesktopEvent> PollEvent() { return std::nullopt; }
    // Called again and again while a box is open. Returns once there may be an event or a message.
    virtual void AwaitAnswer(const Question&) {}

    virtual SIZE GetSize() const { return {}; }
    virtual RECT GetScreenRect() const { return {}; }
    // The 32-bit pixels that Present shows, borrowed until the next call; empty when there are none.
    virtual Canvas GetFrame() { return {}; }
    virtual void Present(std::span<const RECT>) {}

    virtual void SetStyle(uint32_t /*style*/, uint32_t /*exStyle*/) {}
    virtual void SetPosition(POINT /*onScreen*/) {}
    virtual void SetSize(SIZE) {}
    virtual void SetVisible(bool) {}
    virtual void Raise() {}
    virtual void Minimize() {}
    virtual void Restore() {}
    virtual bool SetFullScreen(bool) { return false; }

    virtual void WarpPointer(POINT) {}
    virtual void ShowPointer(bool) {}
    virtual void SetTextInput(bool /*on*/) {}
    virtual void SetTextCaret(const RECT&) {}
    virtual void CancelComposition() {}
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Hidden at first. Null, with the reason, when there can be no window.
    virtual std::unique_ptr<DesktopWindow> OpenWindow(const WindowSetup& setup, std::string& reason) = 0;
    virtual SIZE GetScreenSize() = 0;
    virtual int GetBitCount() = 0;
    virtual POINT GetPointer() = 0;
    virtual bool WarpPointer(POINT onScreen) = 0;
};

Desktop& GetDesktop();

// Puts another desktop in place of the machine's for the whole process; null takes it away again.
// Only while there is no window.
void ReplaceDesktop(Desktop* desktop);

}  // namespace miravune::host
