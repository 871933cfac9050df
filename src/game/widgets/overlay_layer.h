#pragma once

#include <optional>

#include "graphics/draw/drawable.h"
#include "graphics/surface/surface_handle.h"
#include "platform/util/tween.h"
#include "surface/dirty_rect_list.h"

namespace miravune {

// The background of the menus: three pictures that slowly cross-fade back and forth. The game object owns
// the only one, and each menu loads it at its own brightness. Application thread only.
class COverlayLayer : public IDrawable {
public:
    // The picture is darkened once, here, and then drawn opaque.
    bool Load(int opacity);
    // Washes the picture with a colour from row `top` down, until it is next loaded or refreshed.
    void Tint(COLORREF color, uint8_t alpha, int top);
    void Release();
    void Pause() { m_bPaused = true; }
    void Resume() { m_bPaused = false; }
    bool IsClipOn() const { return m_Clip.has_value(); }

    void Update() override;
    void Draw(ISurface* target, const RECT& area) override;
    void Invalidate() override { m_DirtyRects.AddRect(m_Image.GetBounds()); }
    void Refresh() override;
    int GetDirtyRectCount() override { return m_DirtyRects.GetCount(); }
    RECT GetDirtyRect(int index) override { return m_DirtyRects.GetRect(index); }
    void SetClipRect(const RECT& clip) override;
    RECT GetClipRect() const override { return m_Clip.value_or(RECT{}); }
    bool IsValid() const override { return m_Image.IsCreated(); }

private:
    bool _LoadImage();
    void _BoundDirtyRects(const RECT& bounds);
    RECT _FrameRect(int frame) const;

    CSurface m_Image;
    std::optional<RECT> m_Clip;
    CDirtyRectList m_DirtyRects;
    int m_Opacity = 0;
    bool m_bPaused = false;
    int m_FrameCounter = 0;
    int m_Step = 0;  // An even step shows one picture, an odd one the fade to the next.
    CLinearTween m_Fade;
};

}  // namespace miravune
