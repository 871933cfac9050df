// How a message text reveals and hides its glyphs. The layer holds nothing while the text is idle, the
// plain sprites once all is shown, and the effect sprites in between.
#include <algorithm>

#include "graphics/text/message_glyph.h"
#include "graphics/text/message_text.h"

namespace miravune {
namespace {

using GlyphState = CMessageGlyph::State;

}  // namespace

void CMessageText::StartReveal() {
    if (IsRevealing()) return;
    if (IsHiding()) Reset();
    _Enter(State::Revealing);
    for (const auto& glyph : m_Glyphs) {
        if (glyph->m_State != GlyphState::Idle) continue;
        _PrepareReveal(*glyph);
        if (glyph->m_RevealWait == kNoGlyphWait) _StartGlyph(*glyph);
    }
    Update();
}

void CMessageText::StartHide() {
    if (!IsActive() || IsHiding()) return;
    if (IsRevealing()) ShowAll();
    _Enter(State::Hiding);
    m_Content.RemoveAll();
    for (const auto& glyph : m_Glyphs) {
        glyph->m_HideSprite->Stop();
        glyph->m_HideSprite->SetMasterAlpha(kAlphaOpaque);
        _AddToLayer(*glyph->m_HideSprite);
        if (glyph->m_HideWait == kNoGlyphWait) _StartGlyph(*glyph);
    }
    Update();
}

void CMessageText::ShowAll() {
    if (m_State != State::AllShown) m_Content.RemoveAll();
    for (const auto& glyph : m_Glyphs) {
        if (m_State == State::AllShown && glyph->m_State == GlyphState::Shown) continue;
        // Left running outside the layer, it would keep a later reveal from ever ending.
        glyph->m_RevealSprite->Stop();
        _AddToLayer(glyph->m_Sprite);
        glyph->m_State = GlyphState::Shown;
    }
    _Enter(State::AllShown);
}

void CMessageText::Reset() {
    _Enter(State::Idle);
    m_Content.RemoveAll();
    for (const auto& glyph : m_Glyphs) glyph->m_State = GlyphState::Idle;
}

void CMessageText::Update() {
    if (IsAnimating()) _StepSequence();
    m_Content.Update();
}

void CMessageText::_Enter(State state) {
    m_State = state;
    m_NextGlyph = 0;
    m_FramesToNextTurn = 0;
    m_bAllStarted = false;
}

void CMessageText::_AddToLayer(CSprite& sprite) {
    // Where a sprite stood while it was outside the layer needs no redrawing.
    sprite.GetDirtyRectList().Clear();
    m_Content.AddOnTop(&sprite);
}

void CMessageText::_PrepareReveal(CMessageGlyph& glyph) {
    CEffectSprite& sprite = *glyph.m_RevealSprite;
    sprite.Stop();
    sprite.SetMasterAlpha(0);
    _AddToLayer(sprite);
}

void CMessageText::_StepSequence() {
    if (m_bAllStarted) {
        const auto sprite = IsRevealing() ? &CMessageGlyph::m_RevealSprite : &CMessageGlyph::m_HideSprite;
        if (std::ranges::any_of(m_Glyphs, [&](const auto& glyph) { return (*glyph.*sprite)->IsBusy(); }))
            return;
        IsRevealing() ? ShowAll() : Reset();
    } else if (--m_FramesToNextTurn <= 0) {
        m_FramesToNextTurn = std::max(_StartNextGlyph(), 1);
        m_bAllStarted = m_NextGlyph >= m_Glyphs.size();
    }
}

// Gives the next glyph that waits for a turn its turn, and returns that glyph's wait.
int CMessageText::_StartNextGlyph() {
    while (m_NextGlyph < m_Glyphs.size()) {
        CMessageGlyph& glyph = *m_Glyphs[m_NextGlyph++];
        const int wait = IsRevealing() ? glyph.m_RevealWait : glyph.m_HideWait;
        if (wait == kNoGlyphWait || glyph.m_State != (IsRevealing() ? GlyphState::Idle : GlyphState::Shown))
            continue;
        // A glyph appended since the reveal began.
        if (IsRevealing() && !m_Content.Contains(glyph.m_RevealSprite.get())) _PrepareReveal(glyph);
        _StartGlyph(glyph);
        return wait;
    }
    return 0;
}

void CMessageText::_StartGlyph(CMessageGlyph& glyph) {
    if (IsRevealing()) {
        glyph.m_RevealSprite->Show();
        glyph.m_State = GlyphState::Revealing;
    } else {
        glyph.m_HideSprite->Hide();
        glyph.m_State = GlyphState::Hiding;
    }
}

}  // namespace miravune
