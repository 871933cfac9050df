#pragma once

#include <cstdint>

#include "blit/locked_surface.h"
#include "blit/row_buffer.h"
#include "blit/stretch_axis.h"

namespace miravune {

// Filters rows for the columns of a stretch that have a right neighbour; there must be at least one. Every
// depth is widened to four bytes, with alpha as the fourth, so that one kernel serves them all. A source
// row is filtered across only once, however many destination rows lie between it and the next.
class CBilinearSampler {
public:
    // Both must outlive it.
    CBilinearSampler(const SurfacePixels& source, const CStretchAxis& columns);

    // Mixes the source rows `y` and `y + 1`. The results last until the next call.
    void Sample(int y, uint32_t fraction);
    // In the source's format, with the unused bits 0.
    const uint8_t* Pixels() const { return m_Pixels.Data(); }
    // Meaningful when the source has an alpha plane.
    const uint8_t* Alpha() const { return m_Alpha.Data(); }

    // For a keyed source: 0 where one of the four neighbours is the key, and elsewhere the opacity.
    const uint8_t* KeyWeights(int y, uint8_t opacity);

private:
    struct FilteredRow {
        explicit FilteredRow(size_t bytes) : pixels(bytes) {}

        int y = -1;
        CRowBuffer<> pixels;
    };

    const uint8_t* _FilteredAcross(int y);
    void _Widen(int y);
    void _Narrow();

    const SurfacePixels& m_Source;
    const CStretchAxis& m_Columns;
    int m_Count;
    // How many source pixels the columns reach, and each column's place among them.
    int m_Reach;
    CRowBuffer<int32_t> m_Offsets;
    CRowBuffer<> m_Widened;
    CRowBuffer<> m_RightNeighbours;
    // The latest even row of the source and the latest odd one.
    FilteredRow m_Rows[2];
    CRowBuffer<> m_Pixels;
    CRowBuffer<> m_Alpha;
};

}  // namespace miravune
