#pragma once

#include "host/geometry.h"
#include "surface/surface.h"

namespace miravune {

// Keeps an opacity in range. 255 becomes opaque too, so that multiplying two of them loses nothing.
constexpr int ClampAlpha(int alpha) {
    return alpha < 0 ? 0 : alpha >= kAlphaOpaque - 1 ? kAlphaOpaque : alpha;
}

// One visible thing of a scene. Every change adds the area covered before and after it to the drawable's
// dirty rectangles, and only those areas are drawn again. Application thread only. Layer managers refer to
// a drawable by address, so its owner takes it out of them before destroying it.
class IDrawable {
public:
    IDrawable() = default;
    IDrawable(const IDrawable&) = delete;
    IDrawable& operator=(const IDrawable&) = delete;
    virtual ~IDrawable() = default;

    // Advances the drawable's animation by one frame.
    virtual void Update() = 0;
    // Touches no pixel outside `area`, then forgets the dirty rectangles, even if `area` is empty.
    virtual void Draw(ISurface* target, const RECT& area) = 0;
    // Marks everything the drawable covers as dirty.
    virtual void Invalidate() = 0;
    // Rebuilds whatever a display change has wiped, and invalidates.
    virtual void Refresh() = 0;

    virtual int GetDirtyRectCount() = 0;
    virtual RECT GetDirtyRect(int index) = 0;

    virtual void SetClipRect(const RECT& /*clip*/) {}
    virtual RECT GetClipRect() const { return {}; }
    virtual bool IsClipEnabled() const { return false; }

    // Whether it has what it needs to draw.
    virtual bool IsValid() const = 0;
};

// A drawable with a place, a size and an opacity.
class IDrawableObject : public IDrawable {
public:
    virtual void SetPosition(POINT topLeft) = 0;
    virtual POINT GetPositionValue() const = 0;
    virtual SIZE GetSizeValue() const = 0;
    virtual void SetAlpha(int alpha) = 0;
    virtual int GetAlpha() const = 0;

    void MoveTo(int x, int y) { SetPosition({x, y}); }
    void GetPosition(int* x, int* y) const {
        const POINT position = GetPositionValue();
        *x = position.x;
        *y = position.y;
    }
    void GetSize(int* width, int* height) const {
        const SIZE size = GetSizeValue();
        *width = size.cx;
        *height = size.cy;
    }
};

// The base of a drawable that shows another one, which it holds: a button shows a sprite, a dialog a
// layer manager. Every IDrawable operation goes to `m_Content` unless the derived class overrides it.
template <class Content, class Interface = IDrawable>
class CDrawableWrapper : public Interface {
public:
    void Update() override { m_Content.Update(); }
    void Draw(ISurface* target, const RECT& area) override { m_Content.Draw(target, area); }
    void Invalidate() override { m_Content.Invalidate(); }
    void Refresh() override { m_Content.Refresh(); }
    int GetDirtyRectCount() override { return m_Content.GetDirtyRectCount(); }
    RECT GetDirtyRect(int index) override { return m_Content.GetDirtyRect(index); }
    void SetClipRect(const RECT& clip) override { m_Content.SetClipRect(clip); }
    RECT GetClipRect() const override { return m_Content.GetClipRect(); }
    bool IsClipEnabled() const override { return m_Content.IsClipEnabled(); }
    bool IsValid() const override { return m_Content.IsValid(); }

protected:
    Content m_Content;
};

}  // namespace miravune
