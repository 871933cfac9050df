/*
 * Sets up and fills the name and text that the message window and the backlog share. The
 * constructor fixes fonts and layout once; _SetLine then replaces the content for each line.
 */
#include "game/story/window/spoken_line.h"

namespace miravune {
namespace {

constexpr POINT kNamePosition{42, 444};
constexpr POINT kTextPosition{42, 473};
constexpr int kFontHeight = 22;
constexpr int kColumns = 48;
constexpr int kLines = 4;
constexpr int kLineSpacing = 5;

}  // namespace

CSpokenLine::CSpokenLine(COLORREF color) {
    // Both fonts get the same colour and size, so the derived class's colour holds for name and
    // text alike.
    for (CFont* font : {m_NamePlate.GetFont(), m_Text.GetDefaultFont()}) {
        font->SetTextColor(color);
        font->SetSize(kFontHeight, 0);
    }
    m_Text.SetCharsPerLine(kColumns);
    m_Text.SetLineCount(kLines);
    m_Text.SetLineSpacing(kLineSpacing);
    m_Content.Add(&m_NamePlate, 0);
    m_Content.AddOnTop(&m_Text);
}

void CSpokenLine::_SetLine(std::string_view name, std::string_view text) {
    m_NamePlate.SetText(name, TextEffectCode::Outline4x);
    m_NamePlate.SetPosition(kNamePosition);
    m_Text.SetPosition(kTextPosition);
    m_Text.SetText(text);
}

}  // namespace miravune
