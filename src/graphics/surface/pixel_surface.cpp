#include "graphics/surface/pixel_surface.h"

#include <cstring>

#include "graphics/image/bitmap_format.h"
#include "graphics/image/image_loader.h"
#include "graphics/surface/locked_canvas.h"
#include "graphics/surface/surface_list.h"
#include "graphics/surface/transparency_settings.h"
#include "host/canvas/pixel_format.h"
#include "host/file/replace_file.h"
#include "platform/app/app_manager.h"

namespace miravune {
namespace {

constexpr uint8_t kOpaqueAlpha = 255;

// One axis of an alpha copy, cut to both surfaces.
struct CopySpan {
    int64_t dest;
    int64_t source;
    int64_t length;

    CopySpan(int64_t destBegin, int64_t destEnd, int destLimit, int64_t sourceBegin, int64_t sourceEnd,
             int sourceLimit) {
        const int64_t skipped = std::max({int64_t{0}, -destBegin, -sourceBegin});
        const int64_t overhang = std::max<int64_t>(0, destEnd - destLimit);
        dest = destBegin + skipped;
        source = sourceBegin + skipped;
        length = std::min({sourceEnd - overhang - source, sourceLimit - source, destLimit - dest});
    }
};

}  // namespace

CPixelSurface::CPixelSurface() : m_Owner(CAppManager::GetHWnd()) {}

CPixelSurface::~CPixelSurface() { CSurfaceList::GetInstance().Unregister(this); }

bool CPixelSurface::Create(int width, int height, int bitCount, bool) {
    Release();
    if (!_CreatePixels({width, height}, bitCount)) return false;
    SetColorKey(kDefaultColorKey);
    if (m_AutoRestore) CSurfaceList::GetInstance().Register(this, m_Owner);
    return true;
}

bool CPixelSurface::Load(const std::string& path, int bitCount, bool) {
    // `path` may be the remembered one, which creating the surface forgets.
    std::string loaded = path;
    if (!_LoadPicture(loaded, bitCount)) {
        Release();
        return false;
    }
    m_Content.path = std::move(loaded);
    return true;
}

bool CPixelSurface::_LoadPicture(const std::string& path, int bitCount) {
    CImageLoader image;
    if (!image.Load(path)) return false;
    const SIZE size = image.GetSizeValue();
    if (!Create(size.cx, size.cy, bitCount)) return false;
    if (!image.DrawToDC(&*CLockedCanvas(*this), 0, 0, 0, 0, size.cx, size.cy)) return false;

    if (const uint8_t* alpha = image.GetAlpha()) {
        m_Content.alphaPitch = image.GetAlphaPitch();
        m_Content.alpha.assign(alpha, alpha + ptrdiff_t{m_Content.alphaPitch} * size.cy);
        m_Content.alphaEnabled = true;
    }
    return true;
}

bool CPixelSurface::SaveBitmap(const std::string& path) {
    CLockedCanvas pixels(*this);
    return pixels.IsLocked() && host::ReplaceFile(path, EncodeBitmap(*pixels));
}

void CPixelSurface::Release() {
    CSurfaceList::GetInstance().Unregister(this);
    _ReleasePixels();
    m_Content = {};
}

void CPixelSurface::SetAlphaEnabled(bool enabled) {
    m_Content.alphaEnabled = enabled;
    if (enabled) _CreateAlphaPlane();
}

SurfaceFormatCode CPixelSurface::GetFormat() const {
    return MakeSurfaceFormat(_GetKind(), GetBitCount(), IsAlphaEnabled() && HasAlphaPlane(),
                             IsColorKeyEnabled());
}

void CPixelSurface::Fill(COLORREF color, int left, int top, int right, int bottom) {
    CLockedCanvas(*this)->Fill({left, top, right, bottom}, SwapRedBlue(color));
}

void CPixelSurface::FillAlpha(uint8_t alpha, int left, int top, int right, int bottom) {
    _CreateAlphaPlane();
    const RECT area = Intersection({left, top, right, bottom}, GetBounds());
    for (int y = area.top; y < area.bottom; ++y) {
        std::memset(GetAlphaBits() + y * GetAlphaPitch() + area.left, alpha, area.Width());
    }
}

void CPixelSurface::CopyAlpha(ISurface* source, const RECT& destRect, const RECT& sourceRect) {
    if (!IsCreated() || !source || !source->HasAlphaPlane()) return;
    _CreateAlphaPlane();
    const SIZE size = GetSizeValue();
    const SIZE sourceSize = source->GetSizeValue();
    const CopySpan x(destRect.left, destRect.right, size.cx, sourceRect.left, sourceRect.right,
                     sourceSize.cx);
    const CopySpan y(destRect.top, destRect.bottom, size.cy, sourceRect.top, sourceRect.bottom,
                     sourceSize.cy);
    if (x.length <= 0) return;

    for (int64_t i = 0; i < y.length; ++i) {
        // Moving down within one plane has to start at the bottom.
        const int64_t row = y.dest > y.source ? y.length - 1 - i : i;
        std::memmove(GetAlphaBits() + (y.dest + row) * GetAlphaPitch() + x.dest,
                     source->GetAlphaBits() + (y.source + row) * source->GetAlphaPitch() + x.source,
                     x.length);
    }
}

bool CPixelSurface::Restore() {
    if (!IsCreated()) return false;
    const SIZE size = GetSizeValue();
    const CTransparencySettings settings(*this);
    const bool hadAlphaPlane = HasAlphaPlane();
    if (m_Content.path.empty()) {
        if (!Create(size.cx, size.cy)) return false;
        if (hadAlphaPlane) _CreateAlphaPlane();
    } else if (!Load(m_Content.path)) {
        return false;
    }
    settings.ApplyTo(*this);
    return true;
}

void CPixelSurface::_CreateAlphaPlane() {
    if (HasAlphaPlane()) return;
    const SIZE size = GetSizeValue();
    m_Content.alphaPitch = AlignedPitch(size.cx, 8);
    m_Content.alpha.assign(size_t(m_Content.alphaPitch) * size.cy, kOpaqueAlpha);
}

}  // namespace miravune
