#include "effects/modes/scatter.h"

#include <algorithm>
#include <cstring>

#include "blit/pixel_blend.h"
#include "blit/row_blend.h"
#include "blit/row_buffer.h"
#include "effects/modes/coarsen.h"
#include "platform/util/random.h"

// Runs overlap and are painted from left to right. With a small spread there is one for nearly every pixel,
// too many to blend a pixel at a time, so the painters below reach that same result in other ways.

namespace miravune {
namespace {

constexpr int kShortestRun = 2;

int LongestRun(int spread) { return std::max(spread - 1, kShortestRun); }

enum class RunShape { Ends, Whole };

// Up to this spread, blending in passes is quicker than blending run by run.
constexpr int WidestSpreadForPasses(RunShape shape) { return shape == RunShape::Ends ? 9 : 14; }

// Columns count from the left of the rectangle that the effect can reach, and a run may stick out of it.
struct Run {
    int64_t begin;
    int64_t length;
    uint32_t pixel;
};

// Cuts one row after another into runs.
template <class Format>
class CRunCutter {
public:
    CRunCutter(const EffectCall& call, const CLockedPair& surfaces, const RECT& area)
        : m_Surfaces(surfaces),
          m_Reach(GetScatterRect(call)),
          m_Origin(call.SourceOf(m_Reach.TopLeft())),
          m_Spread(call.param),
          m_Start(int64_t{area.left} - m_Reach.left - m_Spread / 2),
          m_Stop(int64_t{area.right} - m_Reach.left + m_Spread) {}

    int Width() const { return m_Reach.Width(); }
    int Height() const { return m_Reach.Height(); }
    int Spread() const { return m_Spread; }
    uint8_t* DestRow(int y) const { return m_Surfaces.Dest().At(m_Reach.left, m_Reach.top + y); }

    // From a run's middle up to this column, every pixel is in the first half of some later run.
    int64_t CoveredUpTo() const {
        return std::min<int64_t>(
            {Width(), m_Stop, int64_t{m_Surfaces.Source().size.cx} - m_Origin.x - LongestRun(m_Spread) / 2});
    }

    // Leaves out the runs whose middle is beside the source.
    template <class Visit>
    void Cut(int y, Visit visit) {
        // Local copies can stay in registers while pixels are stored.
        const uint8_t* const source = m_Surfaces.Source().At(0, m_Origin.y + y);
        const int64_t sourceWidth = m_Surfaces.Source().size.cx;
        const int64_t toSource = m_Origin.x;
        const int64_t stop = m_Stop;
        const uint32_t spread = m_Spread;
        for (int64_t begin = m_Start + m_Random.Random(spread); begin < stop;) {
            // At least `kShortestRun`. A maximum would be compiled to a branch that nothing can predict.
            const int64_t drawn = m_Random.Random(spread);
            const int64_t length = drawn + (drawn < 2) + (drawn < 1);
            const int64_t middle = begin + length / 2;
            const int64_t column = middle + toSource;
            if (column >= 0 && column < sourceWidth) {
                visit(Run{begin, length, Format::Load(source + column * Format::kBytes)});
            }
            begin = middle;
        }
    }

private:
    const CLockedPair& m_Surfaces;
    RECT m_Reach;
    POINT m_Origin;
    int m_Spread;
    int64_t m_Start;
    int64_t m_Stop;
    CRandomMT m_Random;
};

// Calls `paint(destination, pixel)` for both ends of each run.
template <class Format, class Paint>
void PaintEnds(CRunCutter<Format>& cutter, Paint paint) {
    const int64_t width = cutter.Width();
    for (int y = 0; y < cutter.Height(); ++y) {
        cutter.Cut(y, [=, row = cutter.DestRow(y)](Run run) {
            const int64_t end = run.begin + run.length;
            if (run.begin >= 0 && run.begin < width) paint(row + run.begin * Format::kBytes, run.pixel);
            if (end >= 0 && end < width) paint(row + end * Format::kBytes, run.pixel);
        });
    }
}

constexpr int kFillStep = 8;

// Rounds `count` up to whole steps, since the processor cannot predict a branch on the length of a run.
template <class Format>
void FillSteps(uint8_t* at, int64_t count, uint32_t pixel) {
    for (; count > 0; count -= kFillStep, at += kFillStep * Format::kBytes) {
#pragma GCC unroll 8
        for (int i = 0; i < kFillStep; ++i) Format::Store(at + i * Format::kBytes, pixel);
    }
}

// Away from the edges only the first half of a run survives, and whatever is written after it is replaced.
template <class Format>
void CopyWholeRuns(CRunCutter<Format>& cutter) {
    const int64_t width = cutter.Width();
    const int64_t lastLooseEnd = cutter.CoveredUpTo() - kFillStep;
    for (int y = 0; y < cutter.Height(); ++y) {
        cutter.Cut(y, [=, row = cutter.DestRow(y)](Run run) {
            const int64_t end = run.begin + run.length;
            if (run.begin >= 0 && end <= lastLooseEnd) {
                return FillSteps<Format>(row + run.begin * Format::kBytes, run.length / 2, run.pixel);
            }
            for (int64_t x = std::max<int64_t>(run.begin, 0); x < std::min(end, width); ++x) {
                Format::Store(row + x * Format::kBytes, run.pixel);
            }
        });
    }
}

// Each run is padded with weights of 0 to whole vectors, which the row blends are much quicker with.
template <class Format>
void BlendWholeRuns(CRunCutter<Format>& cutter, uint8_t opacity) {
    constexpr int kVector = Format::kBytes == 3 ? 1 : 32 / Format::kBytes;
    const int64_t width = cutter.Width();
    CRowBuffer colorRow((width + kVector + kFillStep) * Format::kBytes);
    CRowBuffer weightRow(width + kVector);
    uint8_t* const colors = colorRow.Data();
    uint8_t* const zeros = std::fill_n(weightRow.Data(), width, opacity);
    std::fill_n(zeros, kVector, 0);
    for (int y = 0; y < cutter.Height(); ++y) {
        cutter.Cut(y, [=, row = cutter.DestRow(y)](Run run) {
            const int64_t begin = std::max<int64_t>(run.begin, 0);
            const int64_t count = std::min(run.begin + run.length, width) - begin;
            if (count <= 0) return;
            const int padded =
                static_cast<int>(std::min((count + kVector - 1) / kVector * kVector, width - begin));
            FillSteps<Format>(colors, padded, run.pixel);
            BlendRowWeighted(Format::kBitCount, row + begin * Format::kBytes, colors, zeros - count, padded);
        });
    }
}

// Weights are made in whole blocks, so that the compiler can vectorise the loop.
constexpr int kBlock = 16;

// Gives the opacity to the runs that paint the pixel `offset` places after their beginning.
void WeighPass(RunShape shape, const uint8_t* lengths, int offset, uint8_t opacity, uint8_t* weights,
               int count) {
    const bool exact = shape == RunShape::Ends && offset > 0;
    const uint8_t shortest = static_cast<uint8_t>(exact ? offset : offset + 1);
    const uint8_t longest = exact ? shortest : UINT8_MAX;
    for (int x = 0; x < count; x += kBlock) {
        uint8_t block[kBlock];
        std::memcpy(block, lengths + x, kBlock);
        for (uint8_t& value : block) value = value >= shortest && value <= longest ? opacity : 0;
        std::memcpy(weights + x, block, kBlock);
    }
}

// Notes each run at the column where it begins, and then blends that row of colours once for each offset
// within a run. The largest offset goes first: at any pixel, that is the run which began first.
template <class Format>
void BlendInPasses(CRunCutter<Format>& cutter, RunShape shape, uint8_t opacity) {
    const int width = cutter.Width();
    const int longest = LongestRun(cutter.Spread());
    const int columns = longest + width + kBlock;
    CRowBuffer colorRow(columns * Format::kBytes), lengthRow(columns), weightRow(columns);
    uint8_t* const colors = colorRow.Data() + longest * Format::kBytes;
    uint8_t* const lengths = lengthRow.Data() + longest;
    std::memset(colorRow.Data(), 0, columns * Format::kBytes);
    for (int y = 0; y < cutter.Height(); ++y) {
        std::memset(lengthRow.Data(), 0, columns);
        cutter.Cut(y, [=](Run run) {
            if (run.begin < -longest || run.begin >= width) return;
            lengths[run.begin] = static_cast<uint8_t>(run.length);
            Format::Store(colors + run.begin * Format::kBytes, run.pixel);
        });
        for (int offset = shape == RunShape::Ends ? longest : longest - 1; offset >= 0; --offset) {
            WeighPass(shape, lengths - offset, offset, opacity, weightRow.Data(), width);
            BlendRowWeighted(Format::kBitCount, cutter.DestRow(y), colors - offset * Format::kBytes,
                             weightRow.Data(), width);
        }
    }
}

void BltRuns(const EffectCall& call, RunShape shape) {
    Coarsen(call, [&]<class Format>(Format, const CLockedPair& surfaces, const RECT& area) {
        CRunCutter<Format> cutter(call, surfaces, area);
        const uint8_t opacity = static_cast<uint8_t>(ClampWeight(call.alpha));
        if (opacity == kFullWeight) {
            if (shape == RunShape::Whole) return CopyWholeRuns(cutter);
            return PaintEnds(cutter, [](uint8_t* at, uint32_t pixel) { Format::Store(at, pixel); });
        }
        if (call.param <= WidestSpreadForPasses(shape)) return BlendInPasses(cutter, shape, opacity);
        if (shape == RunShape::Whole) return BlendWholeRuns(cutter, opacity);
        PaintEnds(cutter, [=](uint8_t* at, uint32_t pixel) {
            BlendPixel<Format>(at, reinterpret_cast<const uint8_t*>(&pixel), opacity);
        });
    });
}

}  // namespace

void BltScatter(const EffectCall& call) { BltRuns(call, RunShape::Ends); }
void BltSmear(const EffectCall& call) { BltRuns(call, RunShape::Whole); }

RECT GetScatterRect(const EffectCall& call) {
    const RECT area = call.Area();
    const int64_t spread = call.param;
    if (area.IsEmpty() || spread <= 0) return area;
    return call.VisiblePart(area.left - spread / 2, area.top, area.right + spread + LongestRun(call.param),
                            area.bottom);
}

}  // namespace miravune
