#pragma once

#include <optional>
#include <vector>

#include "host/canvas/canvas.h"
#include "host/window/present/scaler.h"

namespace miravune::host {

class DesktopWindow;
class Overlay;

// Keeps a window's picture and brings the parts that changed to the desktop, with the overlays on top.
// What it shows is the sheet: the picture and, for a menu bar, some headroom above it. The window owns it.
class Presenter {
public:
    Presenter(DesktopWindow& target, SIZE size) : m_Target(target), m_Picture(size, 32) {}

    Canvas& GetPicture() { return m_Picture; }
    // Keeps what still fits.
    bool Resize(SIZE size);
    void SetHeadroom(int height);
    SIZE GetSheetSize() const { return {m_Picture.Size().cx, m_Picture.Size().cy + m_Origin.y}; }
    // Where the picture lies on the sheet.
    POINT GetOrigin() const { return m_Origin; }
    // Between the sheet and the desktop's pixels.
    Letterbox GetLetterbox() const;

    void MarkChanged(const RECT& inPicture);
    void MarkSheetChanged(const RECT& area);
    // The desktop has lost the window's pixels, the black borders too.
    void MarkExposed() { m_bExposed = true; }
    void Present();

    // The newest lies on top.
    void AddOverlay(const Overlay& overlay);
    void RemoveOverlay(const Overlay& overlay);

private:
    const Canvas& _Compose();

    DesktopWindow& m_Target;
    Canvas m_Picture;
    POINT m_Origin;
    Canvas m_Composed;
    std::vector<const Overlay*> m_Overlays;
    std::vector<RECT> m_Changed;
    bool m_bExposed = true;
    std::optional<Scaler> m_Scaler;
};

}  // namespace miravune::host
