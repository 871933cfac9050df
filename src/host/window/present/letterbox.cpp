/*
 * Fits a picture into a frame at its own proportions, centred, and converts positions between the
 * two.
 */
#include "host/window/present/letterbox.h"

namespace miravune::host {
namespace {

// Rounds towards minus infinity, where plain division would turn -1 / 4 into 0 instead of -1. The
// divisor must be positive.
int32_t DivideDown(int64_t value, int64_t by) {
    return static_cast<int32_t>(value >= 0 ? value / by : (value - by + 1) / by);
}

// Scales the middle of a pixel: from 320 to 640 wide, x 10 becomes 21 * 640 / 640 = 21, and 21
// leads back to 10.
POINT ScaleCentre(POINT at, SIZE from, SIZE to) {
    return {DivideDown((2 * int64_t{at.x} + 1) * to.cx, 2 * from.cx),
            DivideDown((2 * int64_t{at.y} + 1) * to.cy, 2 * from.cy)};
}

}  // namespace

Letterbox::Letterbox(SIZE picture, SIZE frame) : m_Picture(picture) {
    if (frame.cx <= 0 || frame.cy <= 0) frame = picture;
    // A 640x480 picture in a 1920x1080 frame is shown at 1440x1080, starting at x 240.
    const SIZE shown{std::clamp(DivideDown(int64_t{frame.cy} * picture.cx, picture.cy), 1, frame.cx),
                     std::clamp(DivideDown(int64_t{frame.cx} * picture.cy, picture.cx), 1, frame.cy)};
    m_Area = MakeRect({(frame.cx - shown.cx) / 2, (frame.cy - shown.cy) / 2}, shown);
}

POINT Letterbox::ToPicture(POINT inFrame) const {
    return ScaleCentre(inFrame - m_Area.TopLeft(), m_Area.Size(), m_Picture);
}

POINT Letterbox::ToFrame(POINT inPicture) const {
    return ScaleCentre(inPicture, m_Picture, m_Area.Size()) + m_Area.TopLeft();
}

RECT Letterbox::ToFrame(const RECT& inPicture) const {
    const int64_t width = m_Area.Width();
    const int64_t height = m_Area.Height();
    // Left and top round down, right and bottom up through the double negation, so each touched
    // pixel is covered. At 640 to 1440, columns 1 to 2 become 2 to 5.
    return Offset(
        {DivideDown(inPicture.left * width, m_Picture.cx), DivideDown(inPicture.top * height, m_Picture.cy),
         -DivideDown(-inPicture.right * width, m_Picture.cx),
         -DivideDown(-inPicture.bottom * height, m_Picture.cy)},
        m_Area.TopLeft());
}

}  // namespace miravune::host
