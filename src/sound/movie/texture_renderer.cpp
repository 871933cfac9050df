#include "sound/movie/texture_renderer.h"

#include <algorithm>

#include "graphics/surface/locked_canvas.h"
#include "host/canvas/pixel_format.h"
#include "host/video/movie.h"

namespace miravune {
namespace {

constexpr int kFrameBitCount = host::Movie::kFrameBitCount;

// The bits of a pixel that hold no colour, which a movie sets.
constexpr uint32_t SpareBits(int bitCount) {
    return bitCount == 32 ? 0xFF000000 : bitCount == 15 ? 0x8000 : 0;
}

template <class Format>
void ConvertRow(uint8_t* to, const uint8_t* from, int width) {
    for (int x = 0; x < width; ++x, to += Format::kBytes, from += Format24::kBytes) {
        Format::Store(to, Format::FromRgb(Format24::Load(from)) | SpareBits(Format::kBitCount));
    }
}

}  // namespace

bool CTextureRenderer::CheckMediaType(int bitCount) { return bitCount == kFrameBitCount; }

bool CTextureRenderer::SetMediaType(SIZE size) {
    const CCriticalLock lock(m_FrameLock);
    for (Buffer& buffer : m_Buffers) buffer = {host::Canvas(size, kFrameBitCount)};
    return std::ranges::none_of(m_Buffers, &host::Canvas::IsEmpty, &Buffer::pixels);
}

void CTextureRenderer::DoRenderSample(const host::Canvas& sample) {
    const CCriticalLock lock(m_FrameLock);
    Buffer& oldest = m_Buffers[m_Shown];
    if (!CheckMediaType(sample.BitCount()) || sample.IsEmpty() || sample.Size() != oldest.pixels.Size()) {
        return;
    }
    oldest.pixels.Copy({0, 0}, sample, sample.Bounds());
    oldest.filled = true;
    m_Shown ^= 1;
}

void CTextureRenderer::CopyToSurface(ISurface* surface) {
    const CCriticalLock lock(m_FrameLock);
    if (!surface || !m_Buffers[m_Shown].filled) return;
    const host::Canvas& frame = m_Buffers[m_Shown].pixels;
    CLockedCanvas target(*surface);
    const int width = std::min(frame.Size().cx, target->Size().cx);
    const int height = std::min(frame.Size().cy, target->Size().cy);
    WithPixelFormat(target->BitCount(), [&]<class Format>(Format) {
        for (int up = height; up > 0; --up) {
            ConvertRow<Format>(target->Row(target->Size().cy - up), frame.Row(frame.Size().cy - up), width);
        }
    });
}

host::Canvas CTextureRenderer::GetFrameBuffer() {
    const CCriticalLock lock(m_FrameLock);
    const Buffer& shown = m_Buffers[m_Shown];
    if (!shown.filled) return {};
    host::Canvas copy(shown.pixels.Size(), kFrameBitCount);
    copy.Copy({0, 0}, shown.pixels, shown.pixels.Bounds());
    return copy;
}

}  // namespace miravune
