/*
 * Scales a rectangle of one surface onto another, by nearest pixel or bilinearly. `Stretch` checks
 * the arguments and locks both surfaces, then a `CStretch` works out which source column and row
 * each destination pixel samples. Its draw methods collect one row of sampled pixels at a time and
 * leave weighting and blending to the `CRowPainter`. The `ISurface` methods at the end draw in the
 * same way and then notify the surface.
 */
#include "blit/stretch.h"

#include <cstring>

#include "blit/bilinear_sampler.h"
#include "blit/kernels/row_kernels.h"
#include "blit/locked_surface.h"
#include "blit/pixel_blend.h"
#include "blit/row_buffer.h"
#include "blit/row_painter.h"
#include "blit/stretch_axis.h"

namespace miravune {
namespace {

enum class Filter { Nearest, Bilinear };

// `CStretchAxis` divides by the destination length minus one, so a length of 1 would divide by
// zero. Inverted rectangles fail here too, and the 64-bit difference cannot overflow.
bool IsStretchable(const RECT& r) { return int64_t{r.right} - r.left > 1 && int64_t{r.bottom} - r.top > 1; }

// `columns` holds pixel indices from the start of `row`, not byte offsets. With `Bytes` fixed at
// compile time, each copy has a constant size.
template <int Bytes>
void Gather(uint8_t* out, const uint8_t* row, const int32_t* columns, int count) {
    for (int i = 0; i < count; ++i) std::memcpy(out + i * Bytes, row + columns[i] * Bytes, Bytes);
}

// One stretch between two locked surfaces. Parts of it are given as rectangles of entries of the two axes.
class CStretch {
public:
    // The members are initialised in the order of their declaration, and the painter and both axes
    // use `m_Source`, so it must stay first. It refers into `locked`, which has to outlive this
    // object.
    CStretch(const CLockedPair& locked, const RECT& destRect, const RECT& sourceRect, const RECT& visible,
             int opacity)
        : m_Source(locked.Source()),
          m_Opacity(static_cast<uint8_t>(opacity)),
          m_Painter(locked.Dest(), m_Source, opacity),
          m_Columns({destRect.left, destRect.right}, {sourceRect.left, sourceRect.right},
                    {visible.left, visible.right}, m_Source.size.cx),
          m_Rows({destRect.top, destRect.bottom}, {sourceRect.top, sourceRect.bottom},
                 {visible.top, visible.bottom}, m_Source.size.cy) {}

    void Draw(Filter filter) {
        const SIZE all{m_Columns.Count(), m_Rows.Count()};
        if (filter == Filter::Nearest) return _DrawNearest(MakeRect(all));
        const SIZE filtered{m_Columns.FilteredCount(), m_Rows.FilteredCount()};
        // Three parts tile the area without overlap, so no pixel is blended twice. With 10 x 8
        // entries of which 9 x 7 can be filtered, the bilinear part is 9 x 7, the strip on the
        // right is column 9 of rows 0 to 6, and the strip below is row 7 across all 10 columns.
        _DrawBilinear(filtered);
        _DrawNearest({filtered.cx, 0, all.cx, filtered.cy});
        _DrawNearest({0, filtered.cy, all.cx, all.cy});
    }

private:
    void _DrawNearest(const RECT& part) {
        if (part.IsEmpty()) return;
        const int count = part.Width();
        const int32_t* columns = m_Columns.Samples() + part.left;
        CRowBuffer pixels(count * m_Source.bytesPerPixel);
        CRowBuffer alpha(count);
        const uint8_t* weights = nullptr;

        for (int row = part.top; row < part.bottom; ++row) {
            const int y = m_Rows.Samples()[row];
            // When enlarging, neighbouring rows often sample the same source row, and then the
            // gathered pixels and weights are used again. `PaintWeighted` refills the painter's
            // buffer only when it is given null weights, so weights kept from `Weigh` survive it.
            // The test for the first row comes first because entry -1 does not exist.
            if (row == part.top || y != m_Rows.Samples()[row - 1]) {
                _GatherPixels(pixels.Data(), y, columns, count);
                // Without an alpha plane this buffer stays uninitialised, and `Weigh` does not
                // read it.
                if (m_Source.alpha) Gather<1>(alpha.Data(), m_Source.AlphaAt(0, y), columns, count);
                weights = m_Painter.Weigh(pixels.Data(), alpha.Data(), count);
            }
            m_Painter.PaintWeighted({m_Columns.First() + part.left, m_Rows.First() + row}, pixels.Data(),
                                    weights, count);
        }
    }

    void _GatherPixels(uint8_t* out, int y, const int32_t* columns, int count) const {
        const uint8_t* row = m_Source.At(0, y);
        switch (m_Source.bytesPerPixel) {
            case 2: return Gather<2>(out, row, columns, count);
            case 3: return Gather<3>(out, row, columns, count);
            default: return GetRowKernels().gather32(out, row, m_Source.size.cx, columns, count);
        }
    }

    void _DrawBilinear(SIZE part) {
        // Without filterable columns there is nothing to sample, so no sampler is set up. Without
        // filterable rows the loop simply does not run.
        if (part.cx == 0) return;
        CBilinearSampler sampler(m_Source, m_Columns);
        for (int row = 0; row < part.cy; ++row) {
            const int y = m_Rows.Samples()[row];
            // Unlike in `_DrawNearest`, a repeated `y` is sampled again, since the row's fraction
            // may have changed.
            sampler.Sample(y, m_Rows.Fractions()[row]);
            // A blended colour may no longer equal the key, so the painter's comparison would miss
            // it. The sampler supplies the weights for colour-keyed sources instead.
            const uint8_t* weights = m_Source.kind == TransparencyKind::ColorKey
                                         ? sampler.KeyWeights(y, m_Opacity)
                                         : m_Painter.Weigh(sampler.Pixels(), sampler.Alpha(), part.cx);
            m_Painter.PaintWeighted({m_Columns.First(), m_Rows.First() + row}, sampler.Pixels(), weights,
                                    part.cx);
        }
    }

    const SurfacePixels& m_Source;
    uint8_t m_Opacity;
    CRowPainter m_Painter;
    CStretchAxis m_Columns;
    CStretchAxis m_Rows;
};

void Stretch(Filter filter, ISurface* dest, ISurface* source, const RECT& destRect, const RECT& sourceRect,
             const RECT& clip, int opacity) {
    opacity = ClampWeight(opacity);
    // This must come before the axes are built, which rely on both lengths being at least 2. At
    // opacity 0 the surfaces are not even locked.
    if (!dest || !source || opacity == 0 || !IsStretchable(destRect) || !IsStretchable(sourceRect)) return;
    const CLockedPair locked(dest, source);
    if (!locked) return;
    // Cutting the clip to the destination's bounds keeps the painted runs inside the surface.
    // `locked` holds both locks until drawing is done.
    CStretch(locked, destRect, sourceRect, Intersection(clip, dest->GetBounds()), opacity).Draw(filter);
}

}  // namespace

void StretchBlt(ISurface* dest, ISurface* source, const RECT& destRect, const RECT& sourceRect,
                const RECT& clip, int opacity) {
    Stretch(Filter::Nearest, dest, source, destRect, sourceRect, clip, opacity);
}

void StretchBltSmooth(ISurface* dest, ISurface* source, const RECT& destRect, const RECT& sourceRect,
                      const RECT& clip, int opacity) {
    Stretch(Filter::Bilinear, dest, source, destRect, sourceRect, clip, opacity);
}

void ISurface::_StretchBlt(ISurface* source, const RECT& destRect, const RECT& sourceRect, const RECT& clip,
                           int opacity, int parameter) {
    StretchBlt(this, source, destRect, sourceRect, clip, opacity);
    // The notification follows whether or not anything was drawn, as `StretchBlt` returns no
    // result. Its rectangle is cut to `clip` but not to the surface.
    _OnStretchBlt(source, destRect, sourceRect, clip, opacity, parameter, ClipStretchRect(destRect, clip));
}

void ISurface::_StretchBltSmooth(ISurface* source, const RECT& destRect, const RECT& sourceRect,
                                 const RECT& clip, int opacity, int parameter) {
    StretchBltSmooth(this, source, destRect, sourceRect, clip, opacity);
    _OnStretchBlt(source, destRect, sourceRect, clip, opacity, parameter, ClipStretchRect(destRect, clip));
}

}  // namespace miravune
