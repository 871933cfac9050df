#pragma once

#include "surface/surface.h"

namespace miravune {

// The base of a surface whose pixels live in another one. It passes everything on to that target,
// and behaves as a surface that is not created while there is none. What differs from one such class
// to the next is left open: creating, releasing, the owner and automatic restoring.
class CForwardingSurface : public ISurface {
public:
    bool SaveBitmap(const std::string& path) override;

    void SetColorKeyEnabled(bool enabled) override;
    void SetAlphaEnabled(bool enabled) override;
    bool IsColorKeyEnabled() const override;
    bool IsAlphaEnabled() const override;
    void SetColorKey(COLORREF color) override;
    uint32_t GetColorKey() const override;

    bool IsCreated() const override;
    bool HasAlphaPlane() const override;
    SurfaceFormatCode GetFormat() const override;
    SIZE GetSizeValue() const override;
    int GetBitCount() const override;

    HBITMAP GetBitmapHandle() override;
    HDC GetDC() override;
    void ReleaseDC() override;

    bool Lock() override;
    void Unlock() override;
    uint8_t* GetBits() override;
    int GetPitch() const override;
    uint8_t* GetAlphaBits() override;
    int GetAlphaPitch() const override;

    using ISurface::Fill;
    void Fill(COLORREF color, int left, int top, int right, int bottom) override;
    using ISurface::FillAlpha;
    void FillAlpha(uint8_t alpha, int left, int top, int right, int bottom) override;
    void CopyAlpha(ISurface* source, const RECT& destRect, const RECT& sourceRect) override;

    bool Restore() override;

protected:
    // Not owned; may be null.
    void _SetTarget(ISurface* target) { m_pTarget = target; }

private:
    ISurface* m_pTarget = nullptr;
};

}  // namespace miravune
