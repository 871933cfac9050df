#pragma once

#include <array>
#include <deque>
#include <optional>

#include "host/window/desktop.h"
#include "host/window/input/key_table.h"
#include "host/window/messages.h"
#include "host/window_handle.h"

namespace miravune::host {

class Overlay;

struct Message {
    uint32_t id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Turns a window's desktop events into its messages and its key and pointer state, or hands them to
// the bars or the message box. It takes one event at a time, so the state is in step with the messages.
// The window owns it.
class InputRouter {
public:
    explicit InputRouter(Window& window) : m_Window(window) {}

    // None once the events are used up. After a change of a mouse button, an event that moves the pointer
    // also waits for ResumeInput, so that a reader who looks once a pump finds the pointer where the
    // button went down or came up, even when it moved on at once.
    std::optional<Message> TakeMessage();
    void ResumeInput() { m_bButtonChanged = false; }
    void Queue(uint32_t id, WPARAM wParam = 0, LPARAM lParam = 0) {
        m_Messages.push_back({id, wParam, lParam});
    }

    KeyStates PollKeys() { return m_Keys.Poll(); }
    POINT GetPointer() const;
    POINT GetSheetPointer() const;
    void WarpPointer(POINT at);

    // Shows the overlay and gives it all input. The window counts as deactivated meanwhile. EndModal
    // takes what BeginModal returned: the overlay that was modal before.
    Overlay* BeginModal(Overlay& overlay);
    void EndModal(Overlay* outer);

private:
    void _Handle(const DesktopEvent& event);
    bool _MovesPointer(const DesktopEvent& event) const;
    void _OnKeyDown(int key, bool repeat);
    void _OnPointerMove(std::optional<POINT> inFrame);
    void _OnButton(const DesktopEvent& event, bool down);
    void _OnFocus(bool focused);
    void _SetKey(int key, bool down);
    void _ReleaseAll();
    void _SetModal(Overlay* overlay);
    std::array<Overlay*, 2> _GetListeningOverlays() const;
    Overlay* _GetKeyOverlay() const;
    Overlay* _GetPointerOverlay() const;
    WPARAM _GetHeldButtons() const;

    Window& m_Window;
    std::deque<Message> m_Messages;
    KeyTable m_Keys;
    // In the desktop's pixels; none while the pointer is elsewhere.
    std::optional<POINT> m_Pointer;
    Overlay* m_pModal = nullptr;
    bool m_bButtonChanged = false;
    std::optional<DesktopEvent> m_Waiting;
};

}  // namespace miravune::host
