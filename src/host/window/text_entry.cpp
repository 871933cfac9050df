/*
 * Turns UTF-8 text from the desktop's input method into queued WM_IME messages, and keeps the
 * converted text that their handlers can read back. _Edit and _Commit both go through _Begin and
 * _End, so a start is queued once before the changes and an end after them. Cancel bypasses that
 * pair and just resets the state.
 */
#include "host/window/text_entry.h"

#include <utility>

#include "host/code_page.h"
#include "host/window/desktop.h"
#include "host/window/input/input_router.h"
#include "host/window/present/presenter.h"
#include "host/window/window.h"

namespace miravune::host {
namespace {

// No second byte of a pair is below a blank, so control characters can be dropped byte by byte.
std::string ToEnteredText(std::string_view utf8) {
    std::string text = ToCodePage(utf8);
    // 0x7F is no second byte in code page 932 either, so dropping it splits no pair.
    std::erase_if(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    return text;
}

// Counts code points by skipping UTF-8 continuation bytes. For two three-byte kana and a count of
// 1, the second lead byte is met at offset 3 with the count at 0, so the first three bytes are
// returned. A count that is negative or past the end gives the whole text.
std::string_view FirstCharacters(std::string_view utf8, int count) {
    for (size_t at = 0; at < utf8.size(); ++at) {
        const bool continues = (utf8[at] & 0xC0) == 0x80;
        if (!continues && count-- == 0) return utf8.substr(0, at);
    }
    return utf8;
}

}  // namespace

void TextEntry::SetOpen(bool open) {
    if (open == m_bOpen) return;
    Cancel();
    m_bOpen = open;
    m_Window.GetDesktopWindow().SetTextInput(open);
    // SetCaret merely stores the rectangle while closed, so the stored one is sent again on
    // opening.
    SetCaret(m_Caret);
}

void TextEntry::Cancel() {
    if (std::exchange(m_bComposing, false)) m_Window.GetDesktopWindow().CancelComposition();
    m_Composition.clear();
    m_Cursor = 0;
    m_Result.clear();
}

void TextEntry::SetCaret(const RECT& caret) {
    m_Caret = caret;
    if (!m_bOpen) return;
    const Presenter& presenter = m_Window.GetPresenter();
    m_Window.GetDesktopWindow().SetTextCaret(
        presenter.GetLetterbox().ToFrame(Offset(caret, presenter.GetOrigin())));
}

void TextEntry::_Edit(std::string_view utf8, int cursorCharacter) {
    if (utf8.empty()) {
        if (!m_bComposing) return;
        m_bJustComposed = true;
        _End({});
        return;
    }
    _Begin();
    m_Composition = ToEnteredText(utf8);
    // The cursor comes in as characters but is kept as bytes of converted text, so the part before
    // it is converted too: after one kana it is 2, not 1 or 3.
    m_Cursor = static_cast<int>(ToEnteredText(FirstCharacters(utf8, cursorCharacter)).size());
    m_Window.GetInput().Queue(WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS);
}

void TextEntry::_Commit(std::string_view utf8) {
    std::string result = ToEnteredText(utf8);
    if (!m_bComposing && result.empty()) return;
    // Plain typing was not composing, so it leaves the flag as it was. This must be read before
    // _Begin sets m_bComposing.
    m_bJustComposed |= m_bComposing;
    _Begin();
    m_Window.GetInput().Queue(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
    _End(std::move(result));
}

// Input methods differ in whether the key that ends a composition comes before its result or after it.
bool TextEntry::_TakesKey(int key) {
    const bool endsCompositions = key == VK_RETURN || key == VK_ESCAPE || key == VK_BACK;
    // The first key after a composition uses up the flag, whichever key it is. A Return right
    // after the end is taken and the next Return passes; if a letter comes between, both pass.
    return m_bComposing || (std::exchange(m_bJustComposed, false) && endsCompositions);
}

void TextEntry::_Begin() {
    if (std::exchange(m_bComposing, true)) return;
    m_Result.clear();
    m_Window.GetInput().Queue(WM_IME_STARTCOMPOSITION);
}

void TextEntry::_End(std::string result) {
    m_bComposing = false;
    m_Composition.clear();
    m_Cursor = 0;
    m_Result = std::move(result);
    m_Window.GetInput().Queue(WM_IME_ENDCOMPOSITION);
}

}  // namespace miravune::host
