#include "graphics/text/font.h"

#include <algorithm>

#include "host/code_page.h"
#include "platform/util/text_util.h"

namespace miravune {
namespace {

// Calls `visit(line, y)` for each line and returns the height of them all.
template <typename Visitor>
int WalkLines(std::string_view text, int lineHeight, Visitor visit) {
    if (text.empty()) return 0;
    const std::string cleaned = RemoveCarriageReturns(text);
    const std::string_view whole = cleaned;
    int y = 0;
    size_t start = 0;
    for (size_t at = 0; at < whole.size(); at += host::FirstCharacterLength(whole.substr(at))) {
        if (whole[at] != '\n') continue;
        visit(whole.substr(start, at - start), y);
        y += lineHeight;
        start = at + 1;
    }
    visit(whole.substr(start), y);
    return y + lineHeight;
}

host::Smoothing SmoothingOf(uint32_t quality) {
    if (quality == ANTIALIASED_QUALITY) return host::Smoothing::On;
    return quality == NONANTIALIASED_QUALITY ? host::Smoothing::Off : host::Smoothing::AsSet;
}

}  // namespace

CFont::CFont() {
    m_Description.style.face = host::FaceName(host::StandardFace::Gothic);
    GetFontSmoothingGuard();
}

CFont& CFont::operator=(const CFont& other) {
    m_Description = other.m_Description;
    return *this;
}

void CFont::SetSize(int height, int width) {
    m_Description.style.height = height;
    m_Description.style.width = width;
}

void CFont::GetSize(int* height, int* width) const {
    *height = m_Description.style.height;
    *width = m_Description.style.width;
}

void CFont::SetFacePreset(unsigned preset) {
    if (preset > static_cast<unsigned>(host::StandardFace::PMincho)) return;
    SetFace(host::FaceName(static_cast<host::StandardFace>(preset)));
}

HFONT CFont::GetHFont() { return &m_hFont.emplace(_CreateHFont()); }

SIZE CFont::GetTextExtentValue(std::string_view text) const {
    const host::Font font = _CreateHFont();
    int width = 0;
    const int height = WalkLines(text, font.LineHeight() + GetLineSpacing(), [&](std::string_view line, int) {
        width = std::max(width, font.Measure(line).cx);
    });
    return {width, height};
}

void CFont::GetTextExtent(std::string_view text, int* width, int* height) const {
    const SIZE extent = GetTextExtentValue(text);
    *width = extent.cx;
    *height = extent.cy;
}

bool CFont::DrawText(HDC dc, int x, int y, std::string_view text) const {
    if (!dc) return true;
    const host::Font font = _CreateHFont();
    std::optional<COLORREF> background;
    if (!IsTransparent()) background = GetBkColor();
    WalkLines(text, font.LineHeight() + GetLineSpacing(), [&](std::string_view line, int down) {
        font.Draw(*dc, {x, y + down}, line, GetTextColor(), background);
    });
    return true;
}

void CFont::DrawCoverage(host::Coverage& target, std::string_view text, int scale) const {
    const host::Font font = _CreateHFont(scale);
    WalkLines(text, font.LineHeight() + GetLineSpacing() * scale, [&](std::string_view line, int y) {
        font.Draw(target, {0, y}, line);
    });
}

host::Font CFont::_CreateHFont(int scale) const {
    host::FontStyle style = m_Description.style;
    if (style.height == 0) style.height = host::kDefaultFontHeight;
    style.height *= scale;
    style.width *= scale;
    style.smoothing = SmoothingOf(m_Description.quality);
    return host::Font(style);
}

CFontSmoothingGuard& GetFontSmoothingGuard() {
    static CFontSmoothingGuard guard;
    return guard;
}

}  // namespace miravune
