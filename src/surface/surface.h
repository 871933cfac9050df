#pragma once

#include <cstdint>
#include <string>

#include "host/canvas/canvas_handle.h"
#include "host/color.h"
#include "host/geometry.h"
#include "host/window_handle.h"
#include "surface/surface_format.h"

namespace miravune {

enum class EffectMode : int32_t;
enum class TransitionMode : int32_t;

// An off-screen picture of 15, 16, 24 or 32 bits per pixel, rows top-down, with an optional colour key
// and an optional plane of alpha bytes (255 is opaque). Used on the application thread only. While a
// surface is not created, its operations do nothing and return false, 0 or null.
//
// The drawing operations at the end are not virtual and need nothing but this interface, so they are
// defined in the libraries that hold their loops: a caller links the library named beside them.
class ISurface {
public:
    virtual ~ISurface() = default;

    // Both release what the surface held. A `bitCount` of 0 is the desktop's depth. Afterwards the key
    // is pure green and disabled; alpha is enabled only when a loaded picture brings a plane.
    virtual bool Create(int width, int height, int bitCount = 0, bool withDC = false) = 0;
    virtual bool Load(const std::string& path, int bitCount = 0, bool withDC = false) = 0;
    // Writes a 24-bit BMP file.
    virtual bool SaveBitmap(const std::string& path) = 0;
    virtual void Release() = 0;

    virtual void SetColorKeyEnabled(bool enabled) = 0;
    // Enabling creates the plane when there is none.
    virtual void SetAlphaEnabled(bool enabled) = 0;
    virtual bool IsColorKeyEnabled() const = 0;
    virtual bool IsAlphaEnabled() const = 0;
    virtual void SetColorKey(COLORREF color) = 0;
    // As 0x00RRGGBB, unlike the value that was set.
    virtual uint32_t GetColorKey() const = 0;

    virtual bool IsCreated() const = 0;
    // Whether or not it is enabled.
    virtual bool HasAlphaPlane() const = 0;
    // `kNoSurfaceFormat` when not created.
    virtual SurfaceFormatCode GetFormat() const = 0;
    virtual SIZE GetSizeValue() const = 0;
    virtual void GetSize(int* width, int* height) const;
    virtual int GetBitCount() const = 0;

    // Null when the implementation has none.
    virtual HBITMAP GetBitmapHandle() = 0;
    virtual HDC GetDC() = 0;
    virtual void ReleaseDC() = 0;

    // The pixel pointer is valid between these two; see `CSurfaceLock`.
    virtual bool Lock() = 0;
    virtual void Unlock() = 0;
    virtual uint8_t* GetBits() = 0;
    virtual int GetPitch() const = 0;
    virtual uint8_t* GetAlphaBits() = 0;
    virtual int GetAlphaPitch() const = 0;

    // Colours are 0x00RRGGBB; at 32 bits the fourth byte is stored and returned too. Outside the surface
    // nothing is written and 0 is read.
    virtual void SetPixel(int x, int y, uint32_t rgb);
    virtual uint32_t GetPixel(int x, int y);
    virtual void SetAlpha(int x, int y, uint8_t alpha);
    virtual uint8_t GetAlpha(int x, int y);

    // Rectangles are clamped to the surface. Filling the alpha plane creates it when there is none.
    virtual void Fill(COLORREF color);
    virtual void Fill(COLORREF color, int left, int top, int right, int bottom) = 0;
    virtual void FillAlpha(uint8_t alpha);
    virtual void FillAlpha(uint8_t alpha, int left, int top, int right, int bottom) = 0;
    virtual void CopyAlpha(ISurface* source, const RECT& destRect, const RECT& sourceRect) = 0;

    // After a display change: loads the remembered file again, or creates the surface anew, empty.
    virtual bool Restore() = 0;
    virtual void SetAutoRestore(bool autoRestore) = 0;
    virtual bool IsAutoRestore() const = 0;
    virtual void SetOwner(HWND owner) = 0;
    virtual HWND GetOwner() const = 0;

    // Called on the destination after a drawing operation, with its arguments and the rectangle that it
    // touched, which may be empty.
    virtual void _OnStretchBlt(ISurface* source, const RECT& destRect, const RECT& sourceRect,
                               const RECT& clip, int opacity, int parameter, RECT touched);
    virtual void _OnBlt(ISurface* source, POINT at, const RECT& sourceRect, const RECT& clip, int opacity,
                        int parameter, RECT touched);
    virtual void _OnDrawTransition(ISurface* a, ISurface* b, POINT at, POINT aAt, POINT bAt, SIZE size,
                                   const RECT& clip, int progress, RECT touched);

    // Whether a stretched `Blt` from this surface is bilinear rather than nearest-neighbour.
    void SetSmoothStretch(bool smooth) { m_SmoothStretch = smooth; }
    bool IsSmoothStretch() const { return m_SmoothStretch; }

    RECT GetBounds() const { return MakeRect(GetSizeValue()); }

    // Defined in blit/. They draw onto this surface and always notify it, even when nothing was drawn.
    void _Blt(ISurface* source, POINT at, const RECT& sourceRect, const RECT& clip, int opacity,
              int parameter = 0);
    void _StretchBlt(ISurface* source, const RECT& destRect, const RECT& sourceRect, const RECT& clip,
                     int opacity, int parameter = 0);
    void _StretchBltSmooth(ISurface* source, const RECT& destRect, const RECT& sourceRect, const RECT& clip,
                           int opacity, int parameter = 0);

    // Defined in graphics/. Opacity runs from 0 to 256 and progress from 0 to 1024. Left out, the source
    // rectangle is the whole source and the clip is this whole surface. With a missing source or an
    // invalid rectangle they draw and report nothing.
    void Blt(ISurface* source, int x, int y, int opacity);
    void Blt(ISurface* source, int x, int y, const RECT& sourceRect, int opacity);
    void Blt(ISurface* source, int x, int y, const RECT& sourceRect, const RECT& clip, int opacity);
    void Blt(ISurface* source, const RECT& destRect, int opacity);
    void Blt(ISurface* source, const RECT& destRect, const RECT& sourceRect, int opacity);
    void Blt(ISurface* source, const RECT& destRect, const RECT& sourceRect, const RECT& clip, int opacity);

    void BltEx(EffectMode mode, ISurface* source, int x, int y, int opacity, int parameter);
    void BltEx(EffectMode mode, ISurface* source, int x, int y, const RECT& sourceRect, int opacity,
               int parameter);
    void BltEx(EffectMode mode, ISurface* source, int x, int y, const RECT& sourceRect, const RECT& clip,
               int opacity, int parameter);
    void BltEx(EffectMode mode, ISurface* source, const RECT& destRect, int opacity, int parameter);
    void BltEx(EffectMode mode, ISurface* source, const RECT& destRect, const RECT& sourceRect, int opacity,
               int parameter);
    void BltEx(EffectMode mode, ISurface* source, const RECT& destRect, const RECT& sourceRect,
               const RECT& clip, int opacity, int parameter);

    RECT GetBltExRect(EffectMode mode, ISurface* source, int x, int y, int opacity, int parameter);
    RECT GetBltExRect(EffectMode mode, ISurface* source, int x, int y, const RECT& sourceRect, int opacity,
                      int parameter);
    RECT GetBltExRect(EffectMode mode, ISurface* source, int x, int y, const RECT& sourceRect,
                      const RECT& clip, int opacity, int parameter);
    RECT GetBltExRect(EffectMode mode, ISurface* source, const RECT& destRect, int opacity, int parameter);
    RECT GetBltExRect(EffectMode mode, ISurface* source, const RECT& destRect, const RECT& sourceRect,
                      int opacity, int parameter);
    RECT GetBltExRect(EffectMode mode, ISurface* source, const RECT& destRect, const RECT& sourceRect,
                      const RECT& clip, int opacity, int parameter);

    void DrawTransition(TransitionMode mode, ISurface* a, ISurface* b, int progress);
    void DrawTransition(TransitionMode mode, ISurface* a, ISurface* b, const RECT& clip, int progress);
    void DrawTransition(TransitionMode mode, ISurface* a, ISurface* b, POINT at, POINT aAt, POINT bAt,
                        SIZE size, const RECT& clip, int progress);

    RECT GetTransitionRect(TransitionMode mode, ISurface* a, ISurface* b, int progress);
    RECT GetTransitionRect(TransitionMode mode, ISurface* a, ISurface* b, const RECT& clip, int progress);
    RECT GetTransitionRect(TransitionMode mode, ISurface* a, ISurface* b, POINT at, POINT aAt, POINT bAt,
                           SIZE size, const RECT& clip, int progress);

protected:
    ISurface() = default;
    // Lists and drawing objects hold surfaces by address.
    ISurface(const ISurface&) = delete;
    ISurface& operator=(const ISurface&) = delete;

private:
    bool m_SmoothStretch = false;
};

// Drawables measure opacity from 0 (invisible) to this.
constexpr int kAlphaOpaque = 256;

// The colour key of a surface that was just created or loaded; it reads the same in both byte orders.
constexpr uint32_t kDefaultColorKey = 0x00FF00;

}  // namespace miravune
