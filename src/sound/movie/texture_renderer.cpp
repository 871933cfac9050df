#include "sound/movie/texture_renderer.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

// The same as ConvertRow<Format32>, for the screen's usual depth. Two pixels come from each eight bytes read,
// the last two of which belong to the next pixel; so the blocks stop short of the row's last pixel and never
// read past the row.
void ExpandRowTo32(uint8_t* to, const uint8_t* from, int width) {
    static_assert(std::endian::native == std::endian::little);
    constexpr uint64_t kFirst = 0xFFFFFF, kSecond = kFirst << 32,
                       kSpare = uint64_t{SpareBits(32)} * 0x100000001;
    const auto widen = [](uint64_t six) { return (six & kFirst) | (six << 8 & kSecond) | kSpare; };
    int x = 0;
    for (; x + 5 <= width; x += 4, from += 12, to += 16) {
        uint64_t low, high;
        std::memcpy(&low, from, sizeof low);
        std::memcpy(&high, from + 6, sizeof high);
        const uint64_t out[2] = {widen(low), widen(high)};
        std::memcpy(to, out, sizeof out);
    }
    ConvertRow<Format32>(to, from, width - x);
}

// Every depth but 32 and 24 is rare enough for the plain loop.
template <class Format>
void CopyRow(uint8_t* to, const uint8_t* from, int width) {
    if constexpr (Format::kBitCount == 32) {
        ExpandRowTo32(to, from, width);
    } else if constexpr (Format::kBitCount == kFrameBitCount) {
        std::memcpy(to, from, static_cast<size_t>(width) * Format::kBytes);
    } else {
        ConvertRow<Format>(to, from, width);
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
            CopyRow<Format>(target->Row(target->Size().cy - up), frame.Row(frame.Size().cy - up), width);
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
