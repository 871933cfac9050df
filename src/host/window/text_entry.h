#pragma once

#include <string>
#include <string_view>

#include "host/geometry.h"
#include "host/window_handle.h"

namespace miravune::host {

// A window's link to the desktop's input method; the window owns it. While it is open, composed text
// arrives as WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION for each change, and WM_IME_ENDCOMPOSITION.
// Plain typing arrives as a composition that ends at once. Texts are code page 932.
class TextEntry {
public:
    explicit TextEntry(Window& window) : m_Window(window) {}

    // Closed at first, because an open input method takes keys such as Space. Closing cancels.
    void SetOpen(bool open);
    bool IsOpen() const { return m_bOpen; }

    // Drops a composition under way. No message is sent.
    void Cancel();

    // The desktop puts its candidate list beside this client rectangle.
    void SetCaret(const RECT& caret);
    const RECT& GetCaret() const { return m_Caret; }

    const std::string& GetComposition() const { return m_Composition; }
    // A byte offset into the composition.
    int GetCursor() const { return m_Cursor; }
    // What the composition that has just ended gave; empty when it was abandoned.
    const std::string& GetResult() const { return m_Result; }

private:
    friend class InputRouter;

    void _Edit(std::string_view utf8, int cursorCharacter);
    void _Commit(std::string_view utf8);
    bool _TakesKey(int key);
    void _Begin();
    void _End(std::string result);

    Window& m_Window;
    bool m_bOpen = false;
    bool m_bComposing = false;
    bool m_bJustComposed = false;
    RECT m_Caret;
    std::string m_Composition;
    int m_Cursor = 0;
    std::string m_Result;
};

}  // namespace miravune::host
