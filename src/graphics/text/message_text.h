#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/draw/layer_manager.h"
#include "graphics/text/glyph_style.h"
#include "graphics/text/line_breaker.h"

namespace miravune {

struct CMessageGlyph;

// A block of text that is revealed and hidden character by character. Each character is rendered once,
// when it is laid out; from then on only sprites move. All times are frames, one for each Update.
// Application thread only.
class CMessageText : public CDrawableWrapper<CLayerManager, IDrawableObject> {
public:
    CMessageText();
    ~CMessageText() override;

    // Lays the text out, idle: nothing shows before StartReveal or ShowAll. What does not fit the lines
    // is left out. An empty line takes no height.
    void SetText(std::string_view text);
    // Adds idle glyphs and leaves the others as they are.
    void AppendText(std::string_view text);
    void Clear();
    // All that was set and appended, whether or not it fitted.
    std::string GetText() const { return m_Text; }
    // Where SetText would put each character; nothing is rendered.
    std::vector<CMessageCharCell> GetCharLayout(std::string_view text) const;

    // Glyphs that already show stay. A reveal ends in ShowAll, a hide in Reset.
    void StartReveal();
    void StartHide();
    void ShowAll();
    void Reset();
    bool IsActive() const { return m_State != State::Idle; }
    bool IsAnimating() const { return IsRevealing() || IsHiding(); }
    bool IsRevealing() const { return m_State == State::Revealing; }
    bool IsHiding() const { return m_State == State::Hiding; }

    // The style acts on the glyphs of later layouts.
    CFont* GetDefaultFont() { return &m_Style.m_Font; }
    const CFont* GetDefaultFont() const { return &m_Style.m_Font; }
    void SetEffect(TextEffectCode effect) { m_Style.m_Effect = effect; }
    void SetGlyphBitCount(int bitCount) { m_GlyphBitCount = bitCount; }
    void SetShadowOffset(int x, int y) { m_Style.m_ShadowOffset = {x, y}; }
    void SetShadowColor(COLORREF color) { m_Style.m_ShadowColor = color; }
    void SetShadowAlpha(int alpha) { m_Style.m_ShadowAlpha = alpha; }
    void SetRevealEffect(CharSpriteKind kind) { m_Style.m_Reveal.kind = kind; }
    void SetHideEffect(CharSpriteKind kind) { m_Style.m_Hide.kind = kind; }
    void SetRevealDuration(int frames) { m_Style.m_Reveal.frames = frames; }
    void SetHideDuration(int frames) { m_Style.m_Hide.frames = frames; }
    // From one glyph's start to the next one's: at least a frame, or kNoGlyphWait for all together.
    void SetRevealWait(int frames) { m_Style.m_RevealWait = frames; }
    void SetHideWait(int frames) { m_Style.m_HideWait = frames; }
    // What the effect adds to a glyph's size; a shadow's offset keeps its signs.
    POINT GetEffectMarginValue() const;
    void GetEffectMargin(int* x, int* y) const;

    // These act at the next layout. A line's length is counted in single-byte columns.
    void SetLineSpacing(int pixels) { m_LineSpacing = pixels; }
    int GetLineSpacing() const { return m_LineSpacing; }
    void SetCharsPerLine(int columns) { m_CharsPerLine = columns; }
    int GetCharsPerLine() const { return m_CharsPerLine; }
    void SetLineCount(int lines) { m_LineCount = lines; }
    int GetLineCount() const { return m_LineCount; }
    // A gap that the layout ignores; a text box puts its caret that far behind the last glyph.
    void SetSpareValue(int pixels) { m_SpareValue = pixels; }
    int GetSpareValue() const { return m_SpareValue; }

    // Each styles one character of the next layout only. `column` counts characters, not bytes.
    void SetCharFont(int line, int column, const CFont& font);
    void SetCharEffect(int line, int column, TextEffectCode effect);
    void SetCharShadowOffset(int line, int column, int x, int y);
    void SetCharShadowColor(int line, int column, COLORREF color);
    void SetCharShadowAlpha(int line, int column, int alpha);
    void SetCharRevealEffect(int line, int column, CharSpriteKind kind, int frames);
    void SetCharHideEffect(int line, int column, CharSpriteKind kind, int frames);
    void SetCharRevealWait(int line, int column, int frames);
    void SetCharHideWait(int line, int column, int frames);
    void ClearOverrides() { m_Overrides.clear(); }

    // Without such a glyph these clear their output and return false.
    bool GetGlyphPos(int line, int index, POINT* position) const;
    bool GetGlyphSize(int line, int index, SIZE* size) const;
    bool GetGlyphTextOffset(int line, int index, POINT* offset) const;
    bool GetGlyphChar(int line, int index, std::string* character) const;
    int GetLineCountUsed() const;
    int GetGlyphCount(int line) const;
    // In single-byte columns.
    int GetLineWidth(int line) const;

    void Update() override;
    bool IsClipEnabled() const override { return false; }
    bool IsLayerClipEnabled() const { return m_Content.IsClipEnabled(); }
    void SetPosition(POINT topLeft) override;
    POINT GetPositionValue() const override { return m_Position; }
    // From the position to the furthest right and bottom edges of the glyphs.
    SIZE GetSizeValue() const override;
    void SetAlpha(int alpha) override;
    int GetAlpha() const override { return m_Alpha; }

private:
    enum class State { Idle, Revealing, AllShown, Hiding };
    using Glyphs = std::vector<std::unique_ptr<CMessageGlyph>>;

    void _LayOut(std::string_view text, CLineBreaker::Place start);
    void _JoinDashes();
    void _PlaceGlyphs();
    std::span<const Glyphs::value_type> _GlyphsOfLine(int line) const;
    const CMessageGlyph* _FindGlyph(int line, int index) const;

    void _Enter(State state);
    void _AddToLayer(CSprite& sprite);
    void _PrepareReveal(CMessageGlyph& glyph);
    void _StepSequence();
    int _StartNextGlyph();
    void _StartGlyph(CMessageGlyph& glyph);

    // In text order, so their lines never go down.
    Glyphs m_Glyphs;
    std::map<std::pair<int, int>, CCharOverride> m_Overrides;
    int m_TrailingLineFeeds = 0;
    std::string m_Text;
    POINT m_Position;
    int m_Alpha = kAlphaOpaque;

    CGlyphStyle m_Style;
    int m_GlyphBitCount = 0;
    int m_SpareValue = 0;
    int m_LineSpacing = 4;
    int m_CharsPerLine = 20;
    int m_LineCount = 3;

    State m_State = State::Idle;
    size_t m_NextGlyph = 0;
    int m_FramesToNextTurn = 0;
    bool m_bAllStarted = false;
};

}  // namespace miravune
