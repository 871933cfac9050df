#pragma once

#include <vector>

#include "graphics/image/image_file.h"
#include "host/canvas/canvas.h"

namespace miravune {

class IFile;

// Reads uncompressed bottom-up BMP files of 8, 24 or 32 bits per pixel, from disk or an archive, with
// the alpha file beside them. 8 bits are expanded to 24. A missing picture fails silently, and a damaged
// one or one of another kind with a line on standard error that says why; a missing or short alpha file
// only means that there is no alpha.
class CBitmapFile final : public IImageFile {
public:
    bool Load(const std::string& path) override;
    void Close() override;

    const uint8_t* GetBits() const override { return m_Picture.Row(m_Picture.Size().cy - 1); }
    const uint8_t* GetAlpha() const override { return m_Alpha.empty() ? nullptr : m_Alpha.data(); }
    int GetBitDepth() const override { return m_Picture.BitCount(); }
    SIZE GetSizeValue() const override { return m_Picture.Size(); }
    int GetPitch() const override { return -m_Picture.Pitch(); }
    int GetAlphaPitch() const override { return m_Alpha.empty() ? 0 : m_Picture.Size().cx; }
    bool DrawToDC(HDC dc, int x, int y, int sourceX, int sourceY, int width, int height) override;

private:
    // What is wrong with the file; empty when nothing is.
    std::string_view _Decode(IFile& file);
    void _LoadAlpha(const std::string& picturePath);

    // The file as it was read, or its expanded pixels. The picture looks into them.
    host::PixelMemory m_Memory;
    host::Canvas m_Picture;
    std::vector<uint8_t> m_Alpha;
};

}  // namespace miravune
