#include "blit/bilinear_sampler.h"

#include <utility>

#include "blit/kernels/row_kernels.h"
#include "host/canvas/pixel_format.h"

namespace miravune {
namespace {

constexpr int kWideBytes = Format32::kBytes;
constexpr int kAlphaShift = 24;

}  // namespace

CBilinearSampler::CBilinearSampler(const SurfacePixels& source, const StretchAxis& columns)
    : m_Source(source),
      m_Columns(columns),
      m_Count(columns.filtered),
      m_Reach(columns.samples[m_Count - 1] - columns.samples[0] + 2),
      m_Offsets(columns.samples.begin(), columns.samples.begin() + m_Count),
      m_Widened(m_Reach * kWideBytes),
      m_RightNeighbours(m_Count * kWideBytes),
      m_Pixels(m_Count * kWideBytes),
      m_Alpha(m_Count) {
    for (int32_t& offset : m_Offsets) offset -= columns.samples[0];
}

void CBilinearSampler::Sample(int y, uint32_t fraction) {
    if (m_Lower.y == y) std::swap(m_Upper, m_Lower);
    _FilterAcross(y, m_Upper);
    _FilterAcross(y + 1, m_Lower);
    GetRowKernels().filter32(m_Pixels.data(), m_Upper.pixels.data(), m_Lower.pixels.data(),
                             static_cast<uint16_t>(fraction), m_Count);
    if (m_Source.bitCount != 32 || m_Source.alpha) _Narrow();
}

const uint8_t* CBilinearSampler::KeyWeights(int y, uint8_t opacity) {
    const uint8_t* upper = m_Source.At(0, y);
    const uint8_t* lower = m_Source.At(0, y + 1);
    WithPixelFormat(m_Source.bitCount, [&]<class Format>(Format) {
        const auto holdsKey = [key = m_Source.key](const uint8_t* pair) {
            return Format::Load(pair) == key || Format::Load(pair + Format::kBytes) == key;
        };
        for (int i = 0; i < m_Count; ++i) {
            const int at = m_Columns.samples[i] * Format::kBytes;
            m_Alpha[i] = holdsKey(upper + at) || holdsKey(lower + at) ? 0 : opacity;
        }
    });
    return m_Alpha.data();
}

void CBilinearSampler::_FilterAcross(int y, FilteredRow& row) {
    if (row.y == y) return;
    row.y = y;
    row.pixels.resize(m_Count * kWideBytes);
    _Widen(y);

    const RowKernels& kernels = GetRowKernels();
    uint8_t* left = row.pixels.data();
    uint8_t* right = m_RightNeighbours.data();
    kernels.gather32(left, m_Widened.data(), m_Reach, m_Offsets.data(), m_Count);
    kernels.gather32(right, m_Widened.data() + kWideBytes, m_Reach - 1, m_Offsets.data(), m_Count);
    kernels.filter32Weighted(left, left, right, m_Columns.fractions.data(), m_Count);
}

void CBilinearSampler::_Widen(int y) {
    const uint8_t* pixels = m_Source.At(m_Columns.samples[0], y);
    const uint8_t* alpha = m_Source.AlphaAt(m_Columns.samples[0], y);
    WithPixelFormat(m_Source.bitCount, [=, out = m_Widened.data(), count = m_Reach]<class Format>(Format) {
        for (int i = 0; i < count; ++i) {
            const uint32_t rgb = Format::ToRgb(Format::Load(pixels + i * Format::kBytes));
            Format32::Store(out + i * kWideBytes, alpha ? rgb | uint32_t{alpha[i]} << kAlphaShift : rgb);
        }
    });
}

// In place: no pixel is stored beyond where it was read.
void CBilinearSampler::_Narrow() {
    uint8_t* pixels = m_Pixels.data();
    WithPixelFormat(m_Source.bitCount, [=, alpha = m_Alpha.data(), count = m_Count]<class Format>(Format) {
        for (int i = 0; i < count; ++i) {
            const uint32_t wide = Format32::Load(pixels + i * kWideBytes);
            alpha[i] = static_cast<uint8_t>(wide >> kAlphaShift);
            Format::Store(pixels + i * Format::kBytes, Format::FromRgb(wide));
        }
    });
}

}  // namespace miravune
