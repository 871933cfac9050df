#pragma once

#include <memory>

#include "graphics/image/image_file.h"

namespace miravune {

// Loads a picture with the decoder for its path, which it owns. Every file is taken for a BMP,
// whatever its extension.
class CImageLoader final : public IImageFile {
public:
    bool Load(const std::string& path) override;
    void Close() override { m_pDecoder.reset(); }

    const uint8_t* GetBits() const override { return m_pDecoder ? m_pDecoder->GetBits() : nullptr; }
    const uint8_t* GetAlpha() const override { return m_pDecoder ? m_pDecoder->GetAlpha() : nullptr; }
    int GetBitDepth() const override { return m_pDecoder ? m_pDecoder->GetBitDepth() : 0; }
    SIZE GetSizeValue() const override { return m_pDecoder ? m_pDecoder->GetSizeValue() : SIZE{}; }
    int GetPitch() const override { return m_pDecoder ? m_pDecoder->GetPitch() : 0; }
    int GetAlphaPitch() const override { return m_pDecoder ? m_pDecoder->GetAlphaPitch() : 0; }
    bool DrawToDC(HDC dc, int x, int y, int sourceX, int sourceY, int width, int height) override;

private:
    std::unique_ptr<IImageFile> m_pDecoder;
};

}  // namespace miravune
