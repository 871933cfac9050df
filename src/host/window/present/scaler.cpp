/*
 * Scales a picture into its letterbox area in two passes, across and then down, four pixels at a
 * time. The constructor works out, for each column and row of the area, which two picture pixels
 * to mix and how much of each. Draw widens the picture rows it needs through _GetWideRow, which
 * keeps the last two, and mixes them into the frame.
 */
#include "host/window/present/scaler.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace miravune::host {
namespace {

constexpr int kGroup = 4;
constexpr double kSeamInFramePixels = 1.3;

using Pixels = uint32_t __attribute__((vector_size(kGroup * 4)));
using Channels = uint16_t __attribute__((vector_size(kGroup * 4)));

template <class Value>
Value Load(const void* from) {
    Value value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

// Splits each 16-bit channel into its two bytes and mixes them apart. The shares add up to 256, so
// the largest sum is 255 * 256 + 128 = 65408, which still fits 16 bits.
inline Pixels Mix(Pixels first, Pixels second, Pixels share) {
    const auto a = reinterpret_cast<Channels>(first);
    const auto b = reinterpret_cast<Channels>(second);
    const auto ofB = reinterpret_cast<Channels>(share);
    const Channels ofA = 256 - ofB;
    const Channels low = ((a & 0xFF) * ofA + (b & 0xFF) * ofB + 128) >> 8;
    const Channels high = ((a >> 8) * ofA + (b >> 8) * ofB + 128) & 0xFF00;
    return reinterpret_cast<Pixels>(low | high);
}

inline Pixels Gather(const uint8_t* row, const int32_t* at) {
    const auto pixel = [&](int i) { return Load<uint32_t>(row + ptrdiff_t{at[i]} * 4); };
    return Pixels{pixel(0), pixel(1), pixel(2), pixel(3)};
}

}  // namespace

Scaler::Taps::Taps(int from, int to) {
    const double scale = static_cast<double>(to) / from;
    // Scaling 2 pixels to 4 gives a steepness of 2 / 1.3 = 1.54. Frame pixel 1 lies at position
    // 0.25, so its mix is (0.25 - 0.5) * 1.54 + 0.5 = 0.115 and its share 30, where plain bilinear
    // scaling gives 64.
    const double steepness = std::max(1.0, scale / kSeamInFramePixels);
    // The extra entries let the last group of a row be a whole one.
    for (int i = 0; i < to + kGroup; ++i) {
        const double position = std::clamp((i + 0.5) / scale - 0.5, 0.0, from - 1.0);
        const int whole = static_cast<int>(position);
        const double mix = std::clamp((position - whole - 0.5) * steepness + 0.5, 0.0, 1.0);
        first.push_back(whole);
        second.push_back(std::min(whole + 1, from - 1));
        share.push_back(static_cast<uint32_t>(std::lround(mix * 256)) * 0x10001);
    }
}

Scaler::Scaler(const Letterbox& letterbox)
    : m_Letterbox(letterbox),
      m_Columns(letterbox.GetPictureSize().cx, letterbox.GetArea().Width()),
      m_Rows(letterbox.GetPictureSize().cy, letterbox.GetArea().Height()) {
    for (std::vector<uint32_t>& row : m_WideRows) row.resize(m_Columns.first.size());
}

RECT Scaler::Draw(Canvas& frame, const Canvas& picture, const RECT& changed) {
    const RECT& area = m_Letterbox.GetArea();
    if (area.Size() == picture.Size())
        return frame.Copy(area.TopLeft() + changed.TopLeft(), picture, changed);

    // A frame pixel can mix a changed pixel with an unchanged neighbour, so the area grows by one
    // on each side.
    const RECT withNeighbours{changed.left - 1, changed.top - 1, changed.right + 1, changed.bottom + 1};
    const RECT drawn = Intersection(m_Letterbox.ToFrame(withNeighbours), area);
    const int left = drawn.left - area.left;
    const int width = drawn.Width();
    // Widened rows hold only the columns of one call, and the picture may have changed since.
    m_WideRowIndex = {-1, -1};
    for (int y = drawn.top; y < drawn.bottom; ++y) {
        const int row = y - area.top;
        const uint32_t* above = _GetWideRow(picture, m_Rows.first[row], left, left + width);
        const uint32_t* below = _GetWideRow(picture, m_Rows.second[row], left, left + width);
        const Pixels share = Pixels{} + m_Rows.share[row];
        uint8_t* out = frame.Row(y) + ptrdiff_t{drawn.left} * 4;
        const auto store = [&](int x, int count) {
            const Pixels mixed = Mix(Load<Pixels>(above + x), Load<Pixels>(below + x), share);
            std::memcpy(out + ptrdiff_t{x} * 4, &mixed, static_cast<size_t>(count) * 4);
        };
        int x = 0;
        for (; x + kGroup <= width; x += kGroup) store(x, kGroup);
        // The rest loads a whole group but writes only the pixels left, so nothing right of the
        // area is touched.
        if (x < width) store(x, width - x);
    }
    return drawn;
}

const uint32_t* Scaler::_GetWideRow(const Canvas& picture, int y, int left, int right) {
    // The two rows of a mix are adjacent or the same, so they never evict each other.
    uint32_t* wide = m_WideRows[y % 2].data();
    if (std::exchange(m_WideRowIndex[y % 2], y) == y) return wide;

    const uint8_t* row = picture.Row(y);
    const int32_t* first = m_Columns.first.data();
    const int32_t* second = m_Columns.second.data();
    const uint32_t* share = m_Columns.share.data();
    for (int x = left; x < right; x += kGroup) {
        const Pixels mixed = Mix(Gather(row, first + x), Gather(row, second + x), Load<Pixels>(share + x));
        std::memcpy(wide + (x - left), &mixed, sizeof mixed);
    }
    return wide;
}

}  // namespace miravune::host
