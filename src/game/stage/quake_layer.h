#pragma once

#include "graphics/draw/layer_manager.h"
#include "graphics/surface/surface_handle.h"

namespace miravune {

// Scripts and saved games hold these numbers. Any other shakes without moving.
enum class QuakeType : int32_t { TrembleSideways = 0, TrembleUpright = 1, SwaySideways = 2, SwayUpright = 3 };

// Shakes the picture of a layer manager, which it does not own; at rest it passes everything through.
// Application thread only.
class CQuakeLayer : public IDrawable {
public:
    void SetChild(CLayerManager* child) { m_Child = child; }
    void SetSize(int width, int height) { m_Size = {width, height}; }

    void Start(QuakeType type);
    void Stop();
    // Stops at the end of the cycle.
    void RequestStop() { m_StopRequested = true; }
    bool IsShaking() const { return m_Surface.IsCreated(); }

    // Draws what has changed.
    void DrawChild(ISurface* target);

    void Update() override;
    void Draw(ISurface* target, const RECT& area) override;
    void Invalidate() override;
    void Refresh() override;
    int GetDirtyRectCount() override;
    RECT GetDirtyRect(int index) override;
    bool IsValid() const override { return m_Child != nullptr; }

private:
    bool _Capture();
    void _Move();
    void _DrawShifted(ISurface& target, const RECT& area);

    CLayerManager* m_Child = nullptr;
    SIZE m_Size;
    CSurface m_Surface;  // The picture at rest; it exists only while shaking.
    QuakeType m_Type{};
    uint32_t m_Phase = 0;
    bool m_Redraw = true;
    bool m_StopRequested = false;
    bool m_Moved = false;
    POINT m_Offset;
};

}  // namespace miravune
