#pragma once

#include <optional>
#include <string>

#include "graphics/draw/sprite.h"

namespace miravune {

// A rectangle whose colour swells and fades. Colours are 0x00RRGGBB. Application thread only.
class CPulseSprite : public CDrawableWrapper<CSprite, IDrawableObject> {
public:
    bool CreateFilled(int width, int height, uint32_t color, int bitCount = 0, bool withDC = false);
    // Takes its size, its alpha plane and the colour of its centre from the picture.
    bool Load(const std::string& path, int bitCount = 0, bool withDC = false);
    void Release();
    ISurface* GetSurface() const { return m_Content.GetSurface(); }

    // How far each channel swings to either side.
    void SetAmplitude(int amplitude) { m_Amplitude = amplitude; }

    void Update() override;
    void Draw(ISurface* target, const RECT& area) override;
    void Refresh() override;

    void SetPosition(POINT topLeft) override { m_Content.SetPosition(topLeft); }
    POINT GetPositionValue() const override { return m_Content.GetPositionValue(); }
    SIZE GetSizeValue() const override { return m_Content.GetSizeValue(); }
    void SetAlpha(int alpha) override { m_Content.SetAlpha(alpha); }
    int GetAlpha() const override { return m_Content.GetAlpha(); }

private:
    uint32_t m_BaseColor = 0;
    uint32_t m_PulsedColor = 0;
    std::optional<uint32_t> m_FilledColor;
    int m_Amplitude = 38;
    uint32_t m_Phase = 0;
    int m_PreviousAlpha = 0;
};

}  // namespace miravune
