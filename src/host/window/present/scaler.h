#pragma once

#include <array>
#include <vector>

#include "host/canvas/canvas.h"
#include "host/window/present/letterbox.h"

namespace miravune::host {

// Draws parts of a 32-bit picture into a 32-bit frame through one letterbox. It mixes neighbouring
// pixels, over a narrower seam than plain bilinear scaling does, so that text stays crisp without
// turning ragged. A frame pixel comes out the same whichever part it is drawn with.
class Scaler {
public:
    explicit Scaler(const Letterbox& letterbox);

    const Letterbox& GetLetterbox() const { return m_Letterbox; }

    // Redraws every frame pixel that depends on `changed`, and returns their rectangle.
    RECT Draw(Canvas& frame, const Canvas& picture, const RECT& changed);

private:
    // For each frame pixel of an axis: two picture pixels, and the second one's share of 256. The share
    // is stored in both halves of its word.
    struct Taps {
        Taps(int from, int to);

        std::vector<int32_t> first;
        std::vector<int32_t> second;
        std::vector<uint32_t> share;
    };

    const uint32_t* _GetWideRow(const Canvas& picture, int y, int left, int right);

    Letterbox m_Letterbox;
    Taps m_Columns;
    Taps m_Rows;
    // The last even and the last odd picture row, already scaled across.
    std::array<std::vector<uint32_t>, 2> m_WideRows;
    std::array<int, 2> m_WideRowIndex{};
};

}  // namespace miravune::host
