/*
 * Makes rows of bilinearly filtered pixels for a stretch, one at a time. Sample widens two
 * neighbouring source rows to four bytes a pixel, filters each across, mixes the two and narrows
 * the result to the source's format. Filtered rows are kept by row number alone, so the source's
 * pixels must not change while the sampler is in use. KeyWeights reads the source directly but
 * shares the alpha buffer with Sample.
 */
#include "blit/bilinear_sampler.h"

#include "blit/kernels/row_kernels.h"
#include "host/canvas/pixel_format.h"

namespace miravune {
namespace {

constexpr int kWideBytes = Format32::kBytes;
constexpr int kAlphaShift = 24;

}  // namespace

// The reach spans the first sample to the last, plus one right neighbour: samples 3 to 6 need
// pixels 3 to 7, and 6 - 3 + 2 = 5.
CBilinearSampler::CBilinearSampler(const SurfacePixels& source, const CStretchAxis& columns)
    : m_Source(source),
      m_Columns(columns),
      m_Count(columns.FilteredCount()),
      m_Reach(columns.Samples()[m_Count - 1] - columns.Samples()[0] + 2),
      m_Offsets(m_Count),
      m_Widened(m_Reach * kWideBytes),
      m_RightNeighbours(m_Count * kWideBytes),
      m_Rows{FilteredRow(m_Count * kWideBytes), FilteredRow(m_Count * kWideBytes)},
      m_Pixels(m_Count * kWideBytes),
      m_Alpha(m_Count) {
    for (int i = 0; i < m_Count; ++i) m_Offsets.Data()[i] = columns.Samples()[i] - columns.Samples()[0];
}

void CBilinearSampler::Sample(int y, uint32_t fraction) {
    GetRowKernels().filter32(m_Pixels.Data(), _FilteredAcross(y), _FilteredAcross(y + 1),
                             static_cast<uint16_t>(fraction), m_Count);
    if (m_Source.bitCount != 32 || m_Source.alpha) _Narrow();
}

// Call it after Sample, which overwrites the same buffer at depths other than 32. One key among
// the neighbours is enough for a 0, because filtering has already mixed its colour in.
const uint8_t* CBilinearSampler::KeyWeights(int y, uint8_t opacity) {
    const uint8_t* upper = m_Source.At(0, y);
    const uint8_t* lower = m_Source.At(0, y + 1);
    WithPixelFormat(m_Source.bitCount, [&]<class Format>(Format) {
        const auto holdsKey = [key = m_Source.key](const uint8_t* pair) {
            return Format::Load(pair) == key || Format::Load(pair + Format::kBytes) == key;
        };
        for (int i = 0; i < m_Count; ++i) {
            const int at = m_Columns.Samples()[i] * Format::kBytes;
            m_Alpha.Data()[i] = holdsKey(upper + at) || holdsKey(lower + at) ? 0 : opacity;
        }
    });
    return m_Alpha.Data();
}

const uint8_t* CBilinearSampler::_FilteredAcross(int y) {
    // Parity keeps y and y + 1 in different slots, so neither evicts the other: after rows 4 and
    // 5, row 6 replaces 4 and row 5 is reused. A negative y would index outside the array.
    FilteredRow& row = m_Rows[y % 2];
    if (row.y == y) return row.pixels.Data();
    row.y = y;
    _Widen(y);

    const RowKernels& kernels = GetRowKernels();
    uint8_t* left = row.pixels.Data();
    uint8_t* right = m_RightNeighbours.Data();
    kernels.gather32(left, m_Widened.Data(), m_Reach, m_Offsets.Data(), m_Count);
    // Starting one pixel later turns the same offsets into right neighbours. The last offset is
    // m_Reach - 2, which still fits the shortened width.
    kernels.gather32(right, m_Widened.Data() + kWideBytes, m_Reach - 1, m_Offsets.Data(), m_Count);
    kernels.filter32Weighted(left, left, right, m_Columns.Fractions(), m_Count);
    return left;
}

void CBilinearSampler::_Widen(int y) {
    const uint8_t* pixels = m_Source.At(m_Columns.Samples()[0], y);
    const uint8_t* alpha = m_Source.AlphaAt(m_Columns.Samples()[0], y);
    WithPixelFormat(m_Source.bitCount, [=, out = m_Widened.Data(), count = m_Reach]<class Format>(Format) {
        for (int i = 0; i < count; ++i) {
            const uint32_t rgb = Format::ToRgb(Format::Load(pixels + i * Format::kBytes));
            Format32::Store(out + i * kWideBytes, alpha ? rgb | uint32_t{alpha[i]} << kAlphaShift : rgb);
        }
    });
}

// In place: no pixel is stored beyond where it was read.
void CBilinearSampler::_Narrow() {
    uint8_t* pixels = m_Pixels.Data();
    WithPixelFormat(m_Source.bitCount, [=, alpha = m_Alpha.Data(), count = m_Count]<class Format>(Format) {
        // The order must be ascending: at two bytes a pixel, pixel 3 is stored at bytes 6 and 7,
        // where pixel 1 was read earlier.
        for (int i = 0; i < count; ++i) {
            const uint32_t wide = Format32::Load(pixels + i * kWideBytes);
            alpha[i] = static_cast<uint8_t>(wide >> kAlphaShift);
            Format::Store(pixels + i * Format::kBytes, Format::FromRgb(wide));
        }
    });
}

}  // namespace miravune
