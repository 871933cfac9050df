/*
 * Pulses a sprite's colour by adding a sine offset to a base colour. Update computes the new
 * colour and asks for a redraw, and Draw refills the surface only when that colour differs from
 * the one last filled.
 */
#include "game/widgets/pulse_sprite.h"

#include <algorithm>

#include "platform/util/sin_table.h"
#include "surface/surface.h"

namespace miravune {
namespace {

constexpr uint32_t kPhaseStep = 4;

// Clamps each channel by itself and keeps the top byte: 0xD15569 with an offset of 38 gives
// 0xF77B8F.
uint32_t Brighten(uint32_t color, int offset) {
    uint32_t result = color & 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        const int channel = static_cast<int>(color >> shift & 0xFF);
        result |= static_cast<uint32_t>(std::clamp(channel + offset, 0, 255)) << shift;
    }
    return result;
}

}  // namespace

bool CPulseSprite::CreateFilled(int width, int height, uint32_t color, int bitCount, bool withDC) {
    Release();
    if (!m_Content.Create(width, height, bitCount, withDC)) return false;
    m_BaseColor = m_PulsedColor = color;
    return true;
}

bool CPulseSprite::Load(const std::string& path, int bitCount, bool withDC) {
    Release();
    if (!m_Content.Load(path, bitCount, withDC)) return false;
    const SIZE size = GetSizeValue();
    m_BaseColor = m_PulsedColor = GetSurface()->GetPixel(size.cx / 2, size.cy / 2);
    return true;
}

void CPulseSprite::Release() {
    m_Content.Release();
    m_BaseColor = m_PulsedColor = 0;
    m_FilledColor.reset();
    m_Phase = 0;
}

void CPulseSprite::Update() {
    m_Phase += kPhaseStep;
    m_PulsedColor = Brighten(m_BaseColor, (Sin512(m_Phase) * m_Amplitude) >> 16);
    // The previous alpha counts too, so that a sprite that has just become invisible is redrawn
    // once and leaves the screen.
    if (m_PulsedColor != m_FilledColor && (GetAlpha() != 0 || m_PreviousAlpha != 0)) Invalidate();
    m_PreviousAlpha = GetAlpha();
    m_Content.Update();
}

void CPulseSprite::Draw(ISurface* target, const RECT& area) {
    // An empty filled colour differs from every colour, so the first draw after loading or
    // refreshing always fills.
    if (IsValid() && m_PulsedColor != m_FilledColor) {
        GetSurface()->Fill(SwapRedBlue(m_PulsedColor));
        m_FilledColor = m_PulsedColor;
    }
    m_Content.Draw(target, area);
}

void CPulseSprite::Refresh() {
    m_FilledColor.reset();
    m_Content.Refresh();
}

}  // namespace miravune
