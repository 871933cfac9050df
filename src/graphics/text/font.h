#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/canvas/canvas_handle.h"
#include "host/color.h"
#include "host/geometry.h"
#include "host/text/font.h"

namespace miravune {

using HFONT = const host::Font*;

// Output qualities. Any other value follows the process's font smoothing setting.
constexpr uint32_t NONANTIALIASED_QUALITY = 3;
constexpr uint32_t ANTIALIASED_QUALITY = 4;

// The description of a font and of the colours that it draws in. It measures and draws texts of
// several lines; a change takes effect at the next call. A value, used on the application thread.
class CFont {
public:
    CFont();
    // A copy takes the description only, never the handle of GetHFont.
    CFont(const CFont& other) : m_Description(other.m_Description) {}
    CFont& operator=(const CFont& other);

    // The height comes first. A width of 0 suits the height.
    void SetSize(int height, int width);
    void GetSize(int* height, int* width) const;
    SIZE GetSizeValue() const { return {m_Description.style.width, m_Description.style.height}; }

    void SetWeight(int weight) { m_Description.style.weight = weight; }
    int GetWeight() const { return m_Description.style.weight; }
    void SetEscapement(int tenthsOfDegree) { m_Description.style.escapement = tenthsOfDegree; }
    int GetEscapement() const { return m_Description.style.escapement; }
    void SetQuality(uint32_t quality) { m_Description.quality = quality; }
    uint32_t GetQuality() const { return m_Description.quality; }
    void SetItalic(bool italic) { m_Description.style.italic = italic; }
    bool IsItalic() const { return m_Description.style.italic; }
    void SetUnderline(bool underline) { m_Description.style.underline = underline; }
    bool IsUnderline() const { return m_Description.style.underline; }
    void SetStrikeOut(bool strikeOut) { m_Description.style.strikeOut = strikeOut; }
    bool IsStrikeOut() const { return m_Description.style.strikeOut; }
    // Added below every line, the last one too.
    void SetLineSpacing(int pixels) { m_Description.lineSpacing = pixels; }
    int GetLineSpacing() const { return m_Description.lineSpacing; }

    COLORREF SetTextColor(COLORREF color) { return m_Description.textColor = color; }
    COLORREF GetTextColor() const { return m_Description.textColor; }
    void SetBkColor(COLORREF color) { m_Description.bkColor = color; }
    COLORREF GetBkColor() const { return m_Description.bkColor; }
    // Whether DrawText leaves out the background.
    void SetTransparent(bool transparent) { m_Description.transparent = transparent; }
    bool IsTransparent() const { return m_Description.transparent; }

    void SetFace(const std::string& face) { m_Description.style.face = face; }
    std::string GetFace() const { return m_Description.style.face; }
    // 0 Gothic, 1 proportional Gothic, 2 Mincho, 3 proportional Mincho; any other is ignored.
    void SetFacePreset(unsigned preset);

    // Made afresh from the description; valid until the next call or this object's end.
    HFONT GetHFont();

    // An empty text measures 0 x 0; one that ends in a line feed ends with an empty line.
    SIZE GetTextExtentValue(std::string_view text) const;
    void GetTextExtent(std::string_view text, int* width, int* height) const;

    // (x, y) is the text's top-left corner. Always true.
    bool DrawText(HDC dc, int x, int y, std::string_view text) const;

    // Draws the shape alone, from the target's top-left corner and `scale` times as large.
    void DrawCoverage(host::Coverage& target, std::string_view text, int scale) const;

private:
    struct Description {
        host::FontStyle style;
        uint32_t quality = ANTIALIASED_QUALITY;
        int lineSpacing = 0;
        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        bool transparent = false;
    };

    host::Font _CreateHFont(int scale = 1) const;

    Description m_Description;
    std::optional<host::Font> m_hFont;
};

// Keeps font smoothing on while it lives, then puts back the setting that it found.
class CFontSmoothingGuard {
public:
    CFontSmoothingGuard() { host::SetFontSmoothing(true); }
    ~CFontSmoothingGuard() { host::SetFontSmoothing(m_bWasOn); }
    CFontSmoothingGuard(const CFontSmoothingGuard&) = delete;
    CFontSmoothingGuard& operator=(const CFontSmoothingGuard&) = delete;

private:
    const bool m_bWasOn = host::IsFontSmoothingOn();
};

// The process's guard, which the first CFont builds.
CFontSmoothingGuard& GetFontSmoothingGuard();

}  // namespace miravune
