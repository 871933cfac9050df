// The message text's layout. Its reveal and hide sequence is in message_text_sequence.cpp.
#include "graphics/text/message_text.h"

#include <algorithm>

#include "graphics/text/message_glyph.h"

namespace miravune {

CMessageText::CMessageText() = default;

CMessageText::~CMessageText() = default;

void CMessageText::SetText(std::string_view text) {
    Reset();
    m_Glyphs.clear();
    if (m_LineCount <= 0) return;
    m_Text = text;
    _LayOut(text, {});
}

void CMessageText::AppendText(std::string_view text) {
    if (m_LineCount <= 0) return;
    CLineBreaker::Place start;
    if (!m_Glyphs.empty()) {
        const int line = m_Glyphs.back()->m_Line + m_TrailingLineFeeds;
        start = {line, GetLineWidth(line), GetGlyphCount(line)};
    }
    m_Text += text;
    _LayOut(text, start);
}

void CMessageText::Clear() {
    Reset();
    m_Glyphs.clear();
    ClearOverrides();
    m_TrailingLineFeeds = 0;
    m_Text.clear();
}

std::vector<CMessageCharCell> CMessageText::GetCharLayout(std::string_view text) const {
    std::vector<CMessageCharCell> cells;
    CLineBreaker breaker(text, m_CharsPerLine, m_LineCount, {});
    while (std::optional<CMessageCharCell> cell = breaker.Next()) cells.push_back(std::move(*cell));
    return cells;
}

void CMessageText::_LayOut(std::string_view text, CLineBreaker::Place start) {
    CLineBreaker breaker(text, m_CharsPerLine, m_LineCount, start);
    while (const std::optional<CMessageCharCell> cell = breaker.Next()) {
        const auto own = m_Overrides.find({cell->m_Line, cell->m_Column});
        const CGlyphStyle style = own == m_Overrides.end() ? m_Style : own->second.AppliedTo(m_Style);
        m_Glyphs.push_back(
            std::make_unique<CMessageGlyph>(cell->m_Char, cell->m_Line, style, m_GlyphBitCount));
        m_Glyphs.back()->SetAlpha(m_Alpha);
    }
    m_TrailingLineFeeds = breaker.GetTrailingLineFeeds();
    _JoinDashes();
    _PlaceGlyphs();
    ClearOverrides();
}

void CMessageText::_JoinDashes() {
    for (size_t i = 0; i < m_Glyphs.size(); ++i) {
        CMessageGlyph& glyph = *m_Glyphs[i];
        if (!glyph.IsDash()) continue;
        const auto joins = [&](const CMessageGlyph& other) {
            return other.m_Line == glyph.m_Line && other.IsDash();
        };
        glyph.JoinDash(i > 0 && joins(*m_Glyphs[i - 1]), i + 1 < m_Glyphs.size() && joins(*m_Glyphs[i + 1]));
    }
}

void CMessageText::_PlaceGlyphs() {
    int top = 0;
    for (int line = 0; line < GetLineCountUsed(); ++line) {
        const auto glyphs = _GlyphsOfLine(line);
        // Empty lines take no height, but an empty first line still has its spacing below it.
        if (glyphs.empty() && line > 0) continue;
        int height = 0;
        for (const auto& glyph : glyphs) height = std::max(height, glyph->GetHeight());
        int pen = 0;
        for (const auto& glyph : glyphs) {
            glyph->m_Offset = {pen, top + height - glyph->m_Surface.GetSizeValue().cy};
            glyph->MoveWithText(m_Position);
            pen += glyph->GetAdvance();
        }
        top += height + m_LineSpacing;
    }
}

POINT CMessageText::GetEffectMarginValue() const {
    if (IsShadowEffect(m_Style.m_Effect)) return m_Style.m_ShadowOffset;
    return IsOutlineEffect(m_Style.m_Effect) ? kOutlineMargin : POINT{};
}

void CMessageText::GetEffectMargin(int* x, int* y) const {
    const POINT margin = GetEffectMarginValue();
    *x = margin.x;
    *y = margin.y;
}

void CMessageText::SetCharFont(int line, int column, const CFont& font) {
    m_Overrides[{line, column}].m_Font = font;
}

void CMessageText::SetCharEffect(int line, int column, TextEffectCode effect) {
    m_Overrides[{line, column}].m_Effect = effect;
}

void CMessageText::SetCharShadowOffset(int line, int column, int x, int y) {
    m_Overrides[{line, column}].m_ShadowOffset = POINT{x, y};
}

void CMessageText::SetCharShadowColor(int line, int column, COLORREF color) {
    m_Overrides[{line, column}].m_ShadowColor = color;
}

void CMessageText::SetCharShadowAlpha(int line, int column, int alpha) {
    m_Overrides[{line, column}].m_ShadowAlpha = alpha;
}

void CMessageText::SetCharRevealEffect(int line, int column, CharSpriteKind kind, int frames) {
    m_Overrides[{line, column}].m_Reveal = GlyphEffect{kind, frames};
}

void CMessageText::SetCharHideEffect(int line, int column, CharSpriteKind kind, int frames) {
    m_Overrides[{line, column}].m_Hide = GlyphEffect{kind, frames};
}

void CMessageText::SetCharRevealWait(int line, int column, int frames) {
    m_Overrides[{line, column}].m_RevealWait = frames;
}

void CMessageText::SetCharHideWait(int line, int column, int frames) {
    m_Overrides[{line, column}].m_HideWait = frames;
}

std::span<const CMessageText::Glyphs::value_type> CMessageText::_GlyphsOfLine(int line) const {
    return std::ranges::equal_range(m_Glyphs, line, {}, &CMessageGlyph::m_Line);
}

const CMessageGlyph* CMessageText::_FindGlyph(int line, int index) const {
    const auto glyphs = _GlyphsOfLine(line);
    return index >= 0 && index < std::ssize(glyphs) ? glyphs[static_cast<size_t>(index)].get() : nullptr;
}

bool CMessageText::GetGlyphPos(int line, int index, POINT* position) const {
    const CMessageGlyph* glyph = _FindGlyph(line, index);
    *position = glyph ? m_Position + glyph->m_Offset : POINT{};
    return glyph != nullptr;
}

bool CMessageText::GetGlyphSize(int line, int index, SIZE* size) const {
    const CMessageGlyph* glyph = _FindGlyph(line, index);
    *size = glyph ? glyph->m_Surface.GetSizeValue() : SIZE{};
    return glyph != nullptr;
}

bool CMessageText::GetGlyphTextOffset(int line, int index, POINT* offset) const {
    const CMessageGlyph* glyph = _FindGlyph(line, index);
    *offset = glyph ? glyph->m_Surface.GetTextOffsetValue() : POINT{};
    return glyph != nullptr;
}

bool CMessageText::GetGlyphChar(int line, int index, std::string* character) const {
    const CMessageGlyph* glyph = _FindGlyph(line, index);
    *character = glyph ? glyph->m_Char : std::string();
    return glyph != nullptr;
}

int CMessageText::GetLineCountUsed() const { return m_Glyphs.empty() ? 0 : m_Glyphs.back()->m_Line + 1; }

int CMessageText::GetGlyphCount(int line) const { return static_cast<int>(_GlyphsOfLine(line).size()); }

int CMessageText::GetLineWidth(int line) const {
    size_t columns = 0;
    for (const auto& glyph : _GlyphsOfLine(line)) columns += glyph->m_Char.size();
    return static_cast<int>(columns);
}

void CMessageText::SetPosition(POINT topLeft) {
    m_Position = topLeft;
    for (const auto& glyph : m_Glyphs) glyph->MoveWithText(topLeft);
}

SIZE CMessageText::GetSizeValue() const {
    SIZE size;
    for (const auto& glyph : m_Glyphs) {
        const RECT box = MakeRect(glyph->m_Offset, glyph->m_Surface.GetSizeValue());
        size = {std::max(size.cx, box.right), std::max(size.cy, box.bottom)};
    }
    return size;
}

void CMessageText::SetAlpha(int alpha) {
    m_Alpha = alpha;
    for (const auto& glyph : m_Glyphs) glyph->SetAlpha(alpha);
}

}  // namespace miravune
