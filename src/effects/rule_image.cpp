/*
 * Turns the blue channel of a picture into a byte mask, tiled or cut to the size asked for, and
 * holds the two masks shared by the Rule modes.
 */
#include "effects/rule_image.h"

#include <algorithm>
#include <new>

#include "blit/locked_surface.h"

namespace miravune {

constinit CRuleImage g_TransitionRuleImage;
constinit CRuleImage g_EffectRuleImage;

bool CRuleImage::CreateFromSurface(ISurface* surface, int width, int height) {
    // The old mask goes first, so a failure below ends with no mask and an empty size.
    Release();
    const CLockedSurface picture(surface);
    if (!picture || MakeRect(picture->size).IsEmpty() || width < 0 || height < 0) return false;

    const SIZE tile = picture->size;
    const SIZE size = {width != 0 ? width : tile.cx, height != 0 ? height : tile.cy};
    const size_t pitch = _PitchFor(size.cx);
    m_pMask.reset(new (std::nothrow) uint8_t[pitch * size.cy]);
    if (!m_pMask) return false;
    m_Size = size;

    // Blue is the low five bits of a 16-bit pixel, and the first byte of a wider one.
    const int shift = picture->bytesPerPixel == 2 ? 3 : 0;
    for (int y = 0; y < size.cy; ++y) {
        uint8_t* row = m_pMask.get() + y * pitch;
        for (int x = 0; x < size.cx; ++x) {
            // Past the first tile a row copies itself: with a tile 3 wide, column 7 takes column
            // 4, which took column 1. The cast drops the green bits that the shift moves up.
            row[x] =
                x < tile.cx ? static_cast<uint8_t>(*picture->At(x, y % tile.cy) << shift) : row[x - tile.cx];
        }
    }
    return true;
}

void CRuleImage::Release() {
    m_pMask.reset();
    m_Size = {};
}

void CRuleImage::SetLevel(int level) { m_Level = static_cast<uint8_t>(std::clamp(level, 0, 255)); }

}  // namespace miravune
