#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "host/geometry.h"

namespace miravune {

class ISurface;

// A mask of one byte per pixel that orders a reveal: low values change first, high ones last. It is
// used on the application thread only.
class CRuleImage {
public:
    // Both take the picture's blue channel, repeated or cut to the given size; a width or height of
    // 0 is the picture's own. A failure leaves no mask. Load is defined in graphics/, where picture
    // files are read.
    bool Load(const std::string& path, int width = 0, int height = 0);
    bool CreateFromSurface(ISurface* surface, int width = 0, int height = 0);
    void Release();

    // The softness of the moving edge, from 0 (hard) to 255. It outlasts loading and releasing.
    void SetLevel(int level);
    int GetLevel() const { return m_Level; }

    // Null without a mask.
    const uint8_t* GetBits() const { return m_pMask.get(); }
    int GetPitch() const { return static_cast<int>(_PitchFor(m_Size.cx)); }
    SIZE GetSize() const { return m_Size; }
    void GetSize(int* width, int* height) const {
        *width = m_Size.cx;
        *height = m_Size.cy;
    }

private:
    static size_t _PitchFor(size_t width) { return (width + 3) / 4 * 4; }

    std::unique_ptr<uint8_t[]> m_pMask;
    SIZE m_Size;
    uint8_t m_Level = 255;
};

// The masks of TransitionMode::Rule and EffectMode::Rule. Whoever needs one loads it first.
extern CRuleImage g_TransitionRuleImage;
extern CRuleImage g_EffectRuleImage;

}  // namespace miravune
