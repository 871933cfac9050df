/*
 * Feeds a window's desktop events, one at a time, into a message queue, a key table and a pointer
 * position. TakeMessage pulls an event only when the queue is empty, and _Handle passes it to the
 * overlay that claims it, to the text entry or to the queue. Presses and releases meant for the
 * window go through _SetKey, so the table and the messages change together. Before a modal overlay
 * opens, and when focus is lost, _ReleaseAll lets go of everything held.
 */
#include "host/window/input/input_router.h"

#include <utility>

#include "host/window/desktop.h"
#include "host/window/overlay/menu_bar.h"
#include "host/window/present/presenter.h"
#include "host/window/window.h"

namespace miravune::host {
namespace {

constexpr POINT kOutside{-1, -1};

struct MouseButton {
    int key;
    WPARAM heldBit;
    uint32_t downMessage;
    uint32_t upMessage;
};

constexpr MouseButton kMouseButtons[] = {
    {VK_LBUTTON, MK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP},
    {VK_RBUTTON, MK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP},
    {VK_MBUTTON, MK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP},
};

}  // namespace

std::optional<Message> InputRouter::TakeMessage() {
    while (m_Messages.empty()) {
        std::optional<DesktopEvent> event = std::exchange(m_Waiting, std::nullopt);
        if (!event) event = m_Window.GetDesktopWindow().PollEvent();
        if (!event) {
            m_Window.GetTextEntry().m_bJustComposed = false;
            return std::nullopt;
        }
        // Until ResumeInput, each call puts the same event back in m_Waiting. It is taken out
        // ahead of new events, so the order holds.
        if (m_bButtonChanged && _MovesPointer(*event)) {
            m_Waiting = std::move(event);
            return std::nullopt;
        }
        _Handle(*event);
    }
    const Message message = m_Messages.front();
    m_Messages.pop_front();
    return message;
}

POINT InputRouter::GetPointer() const { return GetSheetPointer() - m_Window.GetPresenter().GetOrigin(); }

POINT InputRouter::GetSheetPointer() const {
    if (!m_Pointer) return kOutside;
    const POINT at = m_Window.GetPresenter().GetLetterbox().ToPicture(*m_Pointer);
    // In full screen a pointer beyond the picture counts as being at its edge: in a client area
    // 640 wide, x = 700 becomes 639.
    if (!m_Window.IsFullScreen()) return at;
    const SIZE size = m_Window.GetClientSize();
    return {std::clamp(at.x, 0, size.cx - 1), std::clamp(at.y, 0, size.cy - 1)};
}

void InputRouter::WarpPointer(POINT at) {
    const Presenter& presenter = m_Window.GetPresenter();
    // Stored at once, so that GetPointer gives the new place before the desktop reports the move.
    m_Pointer = presenter.GetLetterbox().ToFrame(at + presenter.GetOrigin());
    m_Window.GetDesktopWindow().WarpPointer(*m_Pointer);
}

Overlay* InputRouter::BeginModal(Overlay& overlay) {
    Overlay* const outer = m_pModal;
    // Comes before the overlay is set, so the releases are queued ahead of WM_ACTIVATE. A button's
    // real release will go to the overlay and never reach the key table.
    _ReleaseAll();
    _SetModal(&overlay);
    m_Window.GetPresenter().AddOverlay(overlay);
    overlay.OnPointerMove(GetSheetPointer());
    return outer;
}

// Takes down the current overlay, so nested ones must end in the reverse of the order they began.
void InputRouter::EndModal(Overlay* outer) {
    m_Window.GetPresenter().RemoveOverlay(*m_pModal);
    _SetModal(outer);
}

void InputRouter::_SetModal(Overlay* overlay) {
    const bool modal = overlay != nullptr;
    // Only a change between none and some counts. A box opened over another swaps the pointer and
    // queues nothing.
    if ((std::exchange(m_pModal, overlay) != nullptr) == modal) return;
    if (m_Window.IsActive()) Queue(WM_ACTIVATE, modal ? WA_INACTIVE : WA_ACTIVE);
    // An input method would take the Y and the N.
    if (m_Window.GetTextEntry().IsOpen()) {
        if (modal) m_Window.GetTextEntry()._Edit({}, 0);
        m_Window.GetDesktopWindow().SetTextInput(!modal);
    }
}

void InputRouter::_Handle(const DesktopEvent& event) {
    using enum DesktopEvent::Kind;
    TextEntry& text = m_Window.GetTextEntry();
    switch (event.kind) {
        case KeyDown:
        case KeyRepeat: return _OnKeyDown(event.value, event.kind == KeyRepeat);
        case KeyUp:
            if (m_Keys.IsHeld(event.value)) _SetKey(event.value, false);
            return;
        case PointerMove: return _OnPointerMove(event.at);
        case PointerLeave: return _OnPointerMove(std::nullopt);
        case ButtonDown:
        case ButtonUp: return _OnButton(event, event.kind == ButtonDown);
        case Wheel:
            // One message a notch: a value of -2 queues two, each with -WHEEL_DELTA in the high
            // word. LOWORD cuts the negative number to 16 bits before the shift.
            for (int notch = 0; !_GetKeyOverlay() && notch < std::abs(event.value); ++notch) {
                const WPARAM turn = LOWORD(event.value > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
                Queue(WM_MOUSEWHEEL, turn << 16 | _GetHeldButtons(), PackPoint(GetPointer()));
            }
            return;
        case TextEdit:
            if (text.IsOpen() && !m_pModal) text._Edit(event.text, event.value);
            return;
        case TextCommit:
            if (text.IsOpen() && !m_pModal) text._Commit(event.text);
            return;
        case FocusGained:
        case FocusLost: return _OnFocus(event.kind == FocusGained);
        // A change that the window asked for itself has set the flag already, and is no news.
        case Minimized:
            if (!std::exchange(m_Window.m_bIconic, true)) Queue(WM_SYSCOMMAND, SC_MINIMIZE);
            return;
        case Restored:
            if (std::exchange(m_Window.m_bIconic, false) && !m_Window.IsFullScreen())
                Queue(WM_SYSCOMMAND, SC_RESTORE);
            return;
        case Maximized: m_Window.m_bIconic = false; return Queue(WM_SYSCOMMAND, SC_MAXIMIZE);
        case Exposed: text.SetCaret(text.GetCaret()); return m_Window.GetPresenter().MarkExposed();
        case CloseRequest: return Queue(WM_SYSCOMMAND, SC_CLOSE);
        case Terminate: return Queue(WM_ENDSESSION);
    }
}

// A release where the button went down moves nothing, so both halves of a still click can come
// through in one pump.
bool InputRouter::_MovesPointer(const DesktopEvent& event) const {
    using enum DesktopEvent::Kind;
    switch (event.kind) {
        case PointerMove:
        case ButtonDown:
        case ButtonUp: return m_Pointer != event.at;
        case PointerLeave: return m_Pointer.has_value();
        default: return false;
    }
}

// A key whose press went elsewhere is never held here, so its repeats and its release are dropped too.
void InputRouter::_OnKeyDown(int key, bool repeat) {
    if (Overlay* overlay = _GetKeyOverlay()) {
        if (!repeat) overlay->OnKey(key);
    } else if (m_Window.GetTextEntry()._TakesKey(key)) {
        Queue(WM_KEYDOWN, VK_PROCESSKEY);
    } else if (!repeat || m_Keys.IsHeld(key)) {
        // A repeat leaves the table as it is, but queues WM_KEYDOWN again.
        _SetKey(key, true);
    }
}

void InputRouter::_OnPointerMove(std::optional<POINT> inFrame) {
    m_Pointer = inFrame;
    const POINT at = GetPointer();
    for (Overlay* overlay : _GetListeningOverlays()) {
        if (overlay) overlay->OnPointerMove(GetSheetPointer());
    }
    if (m_Window.GetClientRect().Contains(at) && !_GetPointerOverlay()) {
        Queue(WM_MOUSEMOVE, _GetHeldButtons(), PackPoint(at));
    } else {
        Queue(WM_NCMOUSEMOVE);
    }
}

void InputRouter::_OnButton(const DesktopEvent& event, bool down) {
    // The move comes first, so that the overlay is chosen by where the button changed.
    if (m_Pointer != event.at) _OnPointerMove(event.at);
    if (Overlay* overlay = _GetPointerOverlay()) {
        if (event.value == VK_LBUTTON) down ? overlay->OnPress() : overlay->OnRelease();
    } else if (down != m_Keys.IsHeld(event.value)) {
        _SetKey(event.value, down);
    }
}

void InputRouter::_OnFocus(bool focused) {
    if (std::exchange(m_Window.m_bFocused, focused) == focused) return;
    if (!focused) _ReleaseAll();
    Queue(WM_ACTIVATEAPP, focused);
    // Under a modal overlay the window already counts as deactivated, so a change of focus brings
    // no WM_ACTIVATE.
    if (!m_pModal) Queue(WM_ACTIVATE, focused ? WA_ACTIVE : WA_INACTIVE);
    Queue(WM_IME_SETCONTEXT, focused);
}

void InputRouter::_SetKey(int key, bool down) {
    // The table changes first, so the held bits include a button going down and leave out one
    // coming up. With the right button held, a left press sends both bits and its release only
    // MK_RBUTTON.
    m_Keys.Set(key, down);
    const auto button = std::ranges::find(kMouseButtons, key, &MouseButton::key);
    if (button == std::end(kMouseButtons)) {
        Queue(down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(key));
    } else {
        Queue(down ? button->downMessage : button->upMessage, _GetHeldButtons(), PackPoint(GetPointer()));
        m_bButtonChanged = true;
    }
}

void InputRouter::_ReleaseAll() {
    if (MenuBar* menu = m_Window.GetMenuBar()) menu->Close();
    for (int key = 0; key < kKeyCount; ++key) {
        if (m_Keys.IsHeld(key)) _SetKey(key, false);
    }
    // Must follow the releases, each of which adds to the backlog. Otherwise later polls would
    // play the old changes back one by one and show keys as down after their release.
    m_Keys.DropBacklog();
}

// The upper one first; either may be null.
std::array<Overlay*, 2> InputRouter::_GetListeningOverlays() const {
    if (m_pModal) return {m_pModal};
    return {m_Window.GetMenuBar(), m_Window.GetBar()};
}

Overlay* InputRouter::_GetKeyOverlay() const {
    if (m_pModal) return m_pModal;
    MenuBar* menu = m_Window.GetMenuBar();
    return menu && menu->IsOpen() ? menu : nullptr;
}

// A drag that began in the picture stays with the picture when it reaches a bar.
Overlay* InputRouter::_GetPointerOverlay() const {
    if (m_pModal) return m_pModal;
    if (_GetHeldButtons() != 0) return nullptr;
    // A press that an overlay took is not in the key table, so a drag that began on a bar still
    // gets here.
    for (Overlay* overlay : _GetListeningOverlays()) {
        if (overlay && overlay->TakesPointer(GetSheetPointer())) return overlay;
    }
    return nullptr;
}

WPARAM InputRouter::_GetHeldButtons() const {
    WPARAM held = 0;
    for (const MouseButton& button : kMouseButtons) {
        if (m_Keys.IsHeld(button.key)) held |= button.heldBit;
    }
    return held;
}

}  // namespace miravune::host
