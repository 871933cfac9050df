#pragma once

#include <memory>
#include <string>

#include "effects/effect_mode.h"
#include "graphics/draw/drawable.h"
#include "surface/dirty_rect_list.h"

namespace miravune {

class CSurface;

// Shows a rectangle of a surface in a rectangle of the target, stretched when their sizes differ, with an
// opacity and, if wanted, an effect. Application thread only.
class CSprite : public IDrawableObject {
public:
    CSprite();
    ~CSprite() override;

    // Each of these three drops the old picture and shows the whole new one at (0, 0), opaque, without clip
    // or effect. On failure the sprite is empty. They never run a derived class's Release.
    // The sprite does not own an attached surface, which must live for as long as the sprite is used.
    virtual bool SetSurface(ISurface* surface);
    virtual bool Create(int width, int height, int bitCount = 0, bool withDC = false);
    virtual bool Load(const std::string& path, int bitCount = 0, bool withDC = false);
    virtual void Release();
    ISurface* GetSurface() const { return m_pSurface; }

    virtual void SetDestRect(const RECT& rect);
    RECT GetDestRect() const { return m_DestRect; }
    virtual void SetSrcRect(const RECT& rect);
    virtual RECT GetSrcRect() const { return m_SrcRect; }

    void SetBlendMode(EffectMode mode, int parameter);
    void ClearBlendMode();
    bool IsBlendModeOn() const { return m_bBlendModeOn; }

    CDirtyRectList& GetDirtyRectList() { return m_DirtyRects; }

    void Update() override {}
    // A target that is null or not created leaves the dirty rectangles as they are.
    void Draw(ISurface* target, const RECT& area) override;
    void Invalidate() override;
    void Refresh() override { Invalidate(); }
    int GetDirtyRectCount() override { return m_DirtyRects.GetCount(); }
    RECT GetDirtyRect(int index) override { return m_DirtyRects.GetRect(index); }
    // Holds until the picture is released or replaced.
    void SetClipRect(const RECT& clip) override;
    RECT GetClipRect() const override { return m_ClipRect; }
    bool IsClipEnabled() const override { return m_bClipEnabled; }
    bool IsValid() const override { return m_pSurface != nullptr; }

    // Also puts the destination rectangle back to the size that GetSizeValue gives.
    void SetPosition(POINT topLeft) override;
    POINT GetPositionValue() const override;
    // The size of the picture, not of the destination rectangle.
    SIZE GetSizeValue() const override;
    void SetAlpha(int alpha) override;
    int GetAlpha() const override { return m_Alpha; }

private:
    template <class Value>
    void _Change(Value& member, const Value& value);
    CSurface& _OwnSurface();
    bool _Attach(ISurface* surface);
    RECT _Clip(const RECT& rect) const;
    RECT _GetEffectArea() const;

    ISurface* m_pSurface = nullptr;
    std::unique_ptr<CSurface> m_pOwnSurface;
    RECT m_DestRect;
    RECT m_SrcRect;
    RECT m_ClipRect;
    bool m_bClipEnabled = false;
    bool m_bBlendModeOn = false;
    EffectMode m_BlendMode{};
    int m_BlendParameter = 0;
    int m_Alpha = 0;
    CDirtyRectList m_DirtyRects;
};

}  // namespace miravune
