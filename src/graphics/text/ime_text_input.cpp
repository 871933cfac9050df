#include "graphics/text/ime_text_input.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "host/window/keys.h"
#include "host/window/text_entry.h"
#include "host/window/window.h"
#include "platform/app/app_manager.h"
#include "platform/util/text_util.h"
#include "surface/surface.h"

namespace miravune {
namespace {

constexpr int kFontHeight = 24;
constexpr int kTextColumns = 60;
constexpr int kCompositionColumns = 200;

void SetUp(CMessageText& text, int columns, COLORREF color) {
    text.SetLineCount(1);
    text.SetCharsPerLine(columns);
    text.GetDefaultFont()->SetSize(kFontHeight, 0);
    text.GetDefaultFont()->SetTextColor(color);
    text.SetEffect(TextEffectCode::Outline4x);
}

void Paint(CSprite& sprite, COLORREF color) {
    if (!sprite.IsValid()) return;
    sprite.GetSurface()->Fill(color);
    sprite.Invalidate();
}

int CountChars(std::string_view text) {
    int count = 0;
    while (!TakeCharacter(text).empty()) ++count;
    return count;
}

// The byte offset of a character, or the length when there are too few.
size_t CharToByteIndex(std::string_view text, int index) {
    size_t offset = 0;
    for (int i = 0; i < index; ++i) offset += TakeCharacter(text).size();
    return offset;
}

// The most bytes, up to `limit`, that hold whole characters only.
size_t WholeCharacterBytes(std::string_view text, int limit) {
    size_t length = 0;
    while (!text.empty()) {
        const size_t longer = length + TakeCharacter(text).size();
        if (std::cmp_greater(longer, limit)) break;
        length = longer;
    }
    return length;
}

// 0 for an offset inside a pair or beyond the end.
int ByteToCharIndex(std::string_view text, int offset) {
    const size_t length = WholeCharacterBytes(text, offset);
    return std::cmp_equal(length, offset) ? CountChars(text.substr(0, length)) : 0;
}

// The top-left corner of a caret before that glyph, or behind the line's last one, moved by `endShift`.
// Nothing on an empty line.
std::optional<POINT> CaretPoint(const CMessageText& text, int line, int column, int endShift = 0) {
    POINT position;
    SIZE size;
    if (text.GetGlyphPos(line, column, &position)) return position;
    if (!text.GetGlyphPos(line, column - 1, &position)) return std::nullopt;
    text.GetGlyphSize(line, column - 1, &size);
    return position + POINT{size.cx + text.GetSpareValue() + endShift, 0};
}

}  // namespace

CImeTextInput::CImeTextInput() : m_hWnd(CAppManager::GetHWnd()) {
    SetUp(m_TextObject, kTextColumns, RGB(255, 255, 255));
    SetUp(m_CompositionObject, kCompositionColumns, RGB(255, 255, 50));
    m_Content.AddOnTop(&m_TextObject);
    m_Content.AddOnTop(&m_CompositionBox);
    m_Content.AddOnTop(&m_CompositionObject);
    m_Content.AddOnTop(&m_Caret);
    SetText("");
    _PlaceCaretAndComposition();
    CAppManager::AddMessageListener(this);
}

CImeTextInput::~CImeTextInput() {
    // Left open, the input method would go on taking the game's keys.
    if (m_Active) End();
    CAppManager::RemoveMessageListener(this);
}

bool CImeTextInput::Start() {
    m_Active = true;
    m_Composing = false;
    _SetComposition("");
    m_Caret.Create(m_CaretWidth, GetTextFont()->GetSizeValue().cy);
    Paint(m_Caret, m_CaretColor);
    _RestartBlink();
    SetCaret(0, 0);
    _OpenInputMethod(true);
    return true;
}

void CImeTextInput::End() {
    m_Active = false;
    m_Composing = false;
    _SetComposition("");
    m_Caret.Release();
    _OpenInputMethod(false);
}

void CImeTextInput::SetText(std::string_view text) {
    m_TextObject.SetText(text);
    m_TextObject.ShowAll();
    m_TextString = text;
}

void CImeTextInput::SetCompositionBoxColor(COLORREF color) {
    m_CompositionBoxColor = color;
    Paint(m_CompositionBox, color);
}

void CImeTextInput::SetCaret(int line, int column) {
    m_CaretLine = line;
    m_CaretColumn = column;
    _PlaceCaretAndComposition();
}

void CImeTextInput::SetCaretColor(COLORREF color) {
    m_CaretColor = color;
    Paint(m_Caret, color);
}

void CImeTextInput::HideCaret() {
    m_Blinking = false;
    m_Caret.SetAlpha(0);
}

int32_t CImeTextInput::OnMessage(HWND, uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (!m_Active) return 0;
    switch (message) {
        case WM_KEYDOWN: return _OnKeyDown(LOWORD(wParam));
        case WM_IME_SETCONTEXT: return 1;
        case WM_IME_STARTCOMPOSITION:
            m_Composing = true;
            _SetComposition("");
            return 0;
        case WM_IME_COMPOSITION: return _OnComposition(lParam);
        case WM_IME_ENDCOMPOSITION: _OnEndComposition(); return 0;
        case WM_IME_NOTIFY:
            return wParam == IMN_CHANGECANDIDATE || wParam == IMN_CLOSECANDIDATE ||
                   wParam == IMN_OPENCANDIDATE;
        default: return 0;
    }
}

bool CImeTextInput::_OnKeyDown(int key) {
    if (host::TextEntry* entry = _GetTextEntry(); entry && !entry->IsOpen()) entry->SetOpen(true);
    if (m_Composing) return false;
    // SetText may have left the caret behind the end.
    _ClampCaret();
    int column = m_CaretColumn;
    switch (key) {
        case VK_LEFT: --column; break;
        case VK_RIGHT: ++column; break;
        case VK_BACK: _RemoveCharacter(--column); break;
        case VK_DELETE: _RemoveCharacter(column); break;
        default: return false;
    }
    _RestartBlink();
    SetCaret(m_CaretLine, column);
    return true;
}

bool CImeTextInput::_OnComposition(LPARAM changes) {
    const host::TextEntry* entry = _GetTextEntry();
    if (entry && (changes & GCS_COMPSTR)) _SetComposition(entry->GetComposition());
    if (entry && (changes & GCS_CURSORPOS)) {
        m_CompositionCursor = ByteToCharIndex(m_CompositionString, entry->GetCursor());
        _PlaceCaretAndComposition();
    }
    return (changes & (GCS_COMPREADATTR | GCS_COMPSTR | GCS_COMPCLAUSE | GCS_CURSORPOS)) != 0;
}

void CImeTextInput::_OnEndComposition() {
    m_Composing = false;
    _SetComposition("");
    const host::TextEntry* entry = _GetTextEntry();
    const std::string result = entry ? entry->GetResult() : std::string();
    std::string text = m_TextString;
    text.insert(CharToByteIndex(text, m_CaretColumn), result);
    text.resize(WholeCharacterBytes(text, m_TextObject.GetCharsPerLine()));
    SetText(text);
    SetCaret(m_CaretLine, m_CaretColumn + CountChars(result));
}

void CImeTextInput::_RemoveCharacter(int column) {
    if (column < 0 || column >= m_TextObject.GetGlyphCount(0)) return;
    std::string text = m_TextString;
    const size_t start = CharToByteIndex(text, column);
    text.erase(start, CharToByteIndex(text, column + 1) - start);
    SetText(text);
}

void CImeTextInput::_SetComposition(std::string_view text) {
    m_CompositionObject.SetText(text);
    m_CompositionObject.ShowAll();
    m_CompositionString = text;
    // For an empty text this fails, which leaves no box.
    const SIZE size = m_CompositionObject.GetSizeValue();
    m_CompositionBox.Create(size.cx, size.cy + 2 * m_TextObject.GetEffectMarginValue().y);
    Paint(m_CompositionBox, m_CompositionBoxColor);
    _PlaceCaretAndComposition();
}

void CImeTextInput::_ClampCaret() {
    m_CaretLine = std::max(std::min(m_CaretLine, m_TextObject.GetLineCountUsed() - 1), 0);
    m_CaretColumn = std::clamp(m_CaretColumn, 0, m_TextObject.GetGlyphCount(m_CaretLine));
    m_CompositionCursor = std::clamp(m_CompositionCursor, 0, m_CompositionObject.GetGlyphCount(0));
}

void CImeTextInput::_PlaceCaretAndComposition() {
    _ClampCaret();
    const POINT margin = m_TextObject.GetEffectMarginValue();
    const int fontHeight = GetTextFont()->GetSizeValue().cy;
    const POINT lineStart =
        GetPositionValue() + POINT{0, (m_TextObject.GetLineSpacing() + fontHeight) * m_CaretLine - margin.y};

    const POINT anchor = CaretPoint(m_TextObject, m_CaretLine, m_CaretColumn, -margin.x).value_or(lineStart);
    m_CompositionBox.MoveTo(anchor.x, anchor.y - margin.y);
    m_CompositionObject.MoveTo(anchor.x, anchor.y + margin.y);

    const POINT caret = m_Composing
                            ? CaretPoint(m_CompositionObject, 0, m_CompositionCursor)
                                  .value_or(m_CompositionObject.GetPositionValue())
                            : CaretPoint(m_TextObject, m_CaretLine, m_CaretColumn).value_or(lineStart);
    m_Caret.SetPosition(caret);
    if (host::TextEntry* entry = m_Active ? _GetTextEntry() : nullptr)
        entry->SetCaret(MakeRect(caret, {m_CaretWidth, fontHeight + margin.y}));
}

void CImeTextInput::_RestartBlink() {
    m_Blinking = true;
    m_BlinkCounter = 0;
    m_Caret.SetAlpha(kAlphaOpaque);
}

void CImeTextInput::_OpenInputMethod(bool open) {
    host::TextEntry* entry = _GetTextEntry();
    if (!entry) return;
    entry->Cancel();
    entry->SetOpen(open);
}

// Null without a window, or once it is gone.
host::TextEntry* CImeTextInput::_GetTextEntry() const {
    return m_hWnd && CAppManager::GetAppBase(m_hWnd) ? &m_hWnd->GetTextEntry() : nullptr;
}

void CImeTextInput::Update() {
    if (m_Blinking) {
        if (m_BlinkCounter > 2 * m_BlinkPeriod)
            _RestartBlink();
        else if (m_BlinkCounter > m_BlinkPeriod)
            m_Caret.SetAlpha(0);
        ++m_BlinkCounter;
    }
    m_Content.Update();
}

void CImeTextInput::Refresh() {
    m_Content.Refresh();
    Paint(m_Caret, m_CaretColor);
    Paint(m_CompositionBox, m_CompositionBoxColor);
}

void CImeTextInput::SetPosition(POINT topLeft) {
    m_TextObject.SetPosition(topLeft);
    _PlaceCaretAndComposition();
}

}  // namespace miravune
