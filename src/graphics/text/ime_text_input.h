#pragma once

#include <string>
#include <string_view>

#include "graphics/draw/layer_manager.h"
#include "graphics/draw/sprite.h"
#include "graphics/text/message_text.h"
#include "platform/window/message_listener.h"

namespace miravune {

namespace host {
class TextEntry;
}

// A one-line text-entry field, fed by the input method of the window whose thread builds it. A text under
// composition shows on a coloured box at the caret until it is committed. It listens to the window for
// as long as it lives. Application thread only.
class CImeTextInput : public CDrawableWrapper<CLayerManager, IDrawableObject>, public IMessageListener {
public:
    CImeTextInput();
    ~CImeTextInput() override;

    // Opens the input method and puts the caret before the text, which stays as it was. Always true.
    bool Start();
    // Closes the input method and drops a composition under way.
    void End();
    bool IsActive() const { return m_Active; }
    bool IsComposing() const { return m_Composing; }

    // The caret is not moved.
    void SetText(std::string_view text);
    std::string GetText() const { return m_TextString; }
    std::string GetCompositionText() const { return m_CompositionString; }

    // For styling. The text object's characters per line are also the most bytes that typing can reach.
    CMessageText* GetTextObject() { return &m_TextObject; }
    CMessageText* GetCompositionTextObject() { return &m_CompositionObject; }
    CFont* GetTextFont() { return m_TextObject.GetDefaultFont(); }
    CFont* GetCompositionFont() { return m_CompositionObject.GetDefaultFont(); }
    // These two act when the text next changes.
    void SetTextColor(COLORREF color) { GetTextFont()->SetTextColor(color); }
    void SetCompositionTextColor(COLORREF color) { GetCompositionFont()->SetTextColor(color); }
    void SetCompositionBoxColor(COLORREF color);

    // `column` counts characters. Both are kept within the text.
    void SetCaret(int line, int column);
    void SetCaretColor(COLORREF color);
    // Acts at the next Start.
    void SetCaretWidth(int pixels) { m_CaretWidth = pixels; }
    // The length of each half of a blink.
    void SetBlinkPeriod(int frames) { m_BlinkPeriod = frames; }
    // Until the next editing key or Start.
    void HideCaret();

    int32_t OnMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) override;

    void Update() override;
    void Refresh() override;
    void SetPosition(POINT topLeft) override;
    POINT GetPositionValue() const override { return m_TextObject.GetPositionValue(); }
    SIZE GetSizeValue() const override { return m_TextObject.GetSizeValue(); }
    // Ignored.
    void SetAlpha(int) override {}
    int GetAlpha() const override { return m_TextObject.GetAlpha(); }

private:
    bool _OnKeyDown(int key);
    bool _OnComposition(LPARAM changes);
    void _OnEndComposition();
    void _RemoveCharacter(int column);
    void _SetComposition(std::string_view text);
    void _ClampCaret();
    void _PlaceCaretAndComposition();
    void _RestartBlink();
    void _OpenInputMethod(bool open);
    host::TextEntry* _GetTextEntry() const;

    const HWND m_hWnd;
    CMessageText m_TextObject;
    CMessageText m_CompositionObject;
    CSprite m_Caret;
    CSprite m_CompositionBox;
    std::string m_TextString;
    std::string m_CompositionString;
    bool m_Active = false;
    bool m_Composing = false;
    bool m_Blinking = false;
    COLORREF m_CaretColor = RGB(0, 0, 0);
    COLORREF m_CompositionBoxColor = RGB(255, 255, 255);
    int m_BlinkPeriod = 30;
    int m_BlinkCounter = 0;
    int m_CaretWidth = 2;
    int m_CaretLine = 0;
    int m_CaretColumn = 0;
    int m_CompositionCursor = 0;
};

}  // namespace miravune
