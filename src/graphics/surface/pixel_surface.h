#pragma once

#include <string>
#include <vector>

#include "surface/surface.h"

namespace miravune {

// What the surfaces with pixels of their own have in common: the colour key, the alpha plane, loading,
// saving, filling and restoring. A derived class supplies the pixels. Application thread only.
class CPixelSurface : public ISurface {
public:
    // New pixels are black.
    bool Create(int width, int height, int bitCount = 0, bool withDC = false) override;
    bool Load(const std::string& path, int bitCount = 0, bool withDC = false) override;
    bool SaveBitmap(const std::string& path) override;
    void Release() override;

    void SetColorKeyEnabled(bool enabled) override { m_Content.colorKeyEnabled = enabled; }
    // A new plane is opaque.
    void SetAlphaEnabled(bool enabled) override;
    bool IsColorKeyEnabled() const override { return m_Content.colorKeyEnabled; }
    bool IsAlphaEnabled() const override { return m_Content.alphaEnabled; }
    void SetColorKey(COLORREF color) override { m_Content.colorKey = SwapRedBlue(color); }
    uint32_t GetColorKey() const override { return m_Content.colorKey; }

    bool HasAlphaPlane() const override { return !m_Content.alpha.empty(); }
    SurfaceFormatCode GetFormat() const override;
    HBITMAP GetBitmapHandle() override { return nullptr; }
    uint8_t* GetAlphaBits() override { return HasAlphaPlane() ? m_Content.alpha.data() : nullptr; }
    int GetAlphaPitch() const override { return m_Content.alphaPitch; }

    using ISurface::Fill;
    void Fill(COLORREF color, int left, int top, int right, int bottom) override;
    using ISurface::FillAlpha;
    void FillAlpha(uint8_t alpha, int left, int top, int right, int bottom) override;
    // The size of the block comes from `sourceRect`.
    void CopyAlpha(ISurface* source, const RECT& destRect, const RECT& sourceRect) override;

    bool Restore() override;
    void SetAutoRestore(bool autoRestore) override { m_AutoRestore = autoRestore; }
    bool IsAutoRestore() const override { return m_AutoRestore; }
    void SetOwner(HWND owner) override { m_Owner = owner; }
    HWND GetOwner() const override { return m_Owner; }

    ~CPixelSurface() override;

protected:
    CPixelSurface();

    // A `bitCount` of 0 is the desktop's depth.
    virtual bool _CreatePixels(SIZE size, int bitCount) = 0;
    virtual void _ReleasePixels() = 0;
    virtual SurfaceKind _GetKind() const = 0;

private:
    // Everything that `Release` forgets.
    struct Content {
        std::vector<uint8_t> alpha;
        int alphaPitch = 0;
        bool colorKeyEnabled = false;
        bool alphaEnabled = false;
        uint32_t colorKey = 0;
        // Empty unless the pixels came from a file.
        std::string path;
    };

    bool _LoadPicture(const std::string& path, int bitCount);
    void _CreateAlphaPlane();

    HWND m_Owner;
    bool m_AutoRestore = true;
    Content m_Content;
};

}  // namespace miravune
