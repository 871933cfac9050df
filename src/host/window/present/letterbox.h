#pragma once

#include "host/geometry.h"

namespace miravune::host {

// Where a picture lies in a frame of another size: as large as fits, in its own proportions, in the
// middle. The picture, the pointer and the text caret all go through this one transform.
class Letterbox {
public:
    Letterbox(SIZE picture, SIZE frame);

    SIZE GetPictureSize() const { return m_Picture; }
    // The part of the frame that shows the picture; never empty.
    const RECT& GetArea() const { return m_Area; }

    // Pixels map by their centres. Positions outside stay outside.
    POINT ToPicture(POINT inFrame) const;
    POINT ToFrame(POINT inPicture) const;
    // Every frame pixel that the rectangle touches.
    RECT ToFrame(const RECT& inPicture) const;

    friend bool operator==(const Letterbox&, const Letterbox&) = default;

private:
    SIZE m_Picture;
    RECT m_Area;
};

}  // namespace miravune::host
