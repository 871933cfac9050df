#pragma once

#include <cstdint>
#include <string>

#include "host/canvas/canvas_handle.h"
#include "host/geometry.h"

namespace miravune {

// A decoded picture file. While nothing is loaded, everything reads as 0 or null.
class IImageFile {
public:
    virtual ~IImageFile() = default;

    virtual bool Load(const std::string& path) = 0;
    virtual void Close() = 0;

    // Rows are bottom-up, at 24 or 32 bits per pixel.
    virtual const uint8_t* GetBits() const = 0;
    // Rows are top-down. Null when the picture has no alpha.
    virtual const uint8_t* GetAlpha() const = 0;
    virtual int GetBitDepth() const = 0;
    virtual SIZE GetSizeValue() const = 0;
    virtual int GetPitch() const = 0;
    virtual int GetAlphaPitch() const = 0;

    // Copies a part of the picture, at the depth of the target; a size of 0 by 0 is the picture's.
    // False when nothing was drawn.
    virtual bool DrawToDC(HDC dc, int x, int y, int sourceX, int sourceY, int width, int height) = 0;

    void GetSize(int* width, int* height) const {
        *width = GetSizeValue().cx;
        *height = GetSizeValue().cy;
    }
};

}  // namespace miravune
