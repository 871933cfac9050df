#pragma once

#include "graphics/draw/cell_sprite.h"
#include "graphics/surface/surface_handle.h"

namespace miravune {

// A sprite that, while linked to a parent sprite, draws a cross-fade from the parent to itself in place of
// both. The parent is not owned. Application thread only.
template <class Sprite>
class CLinkedSprite : public Sprite {
public:
    // The cross-fade needs these. They are as large as the destination rectangle, plus the extra.
    void CreateWorkSurfaces(int extraWidth, int extraHeight);
    // The progress runs from 0, the parent alone, to 1024.
    void Link(CSprite* parent, int progress);
    void Unlink();
    bool IsLinked() const { return m_bLinked; }

    bool SetSurface(ISurface* surface) override;
    bool Create(int width, int height, int bitCount = 0, bool withDC = false) override;
    bool Load(const std::string& path, int bitCount = 0, bool withDC = false) override;
    void Release() override;
    void Draw(ISurface* target, const RECT& area) override;

private:
    CSurface m_ParentWork;
    CSurface m_OwnWork;
    CSprite* m_pParent = nullptr;
    bool m_bLinked = false;
    int m_Progress = 0;
};

using CLinkedButton = CLinkedSprite<CCellSprite>;
using CLinkedImage = CLinkedSprite<CSprite>;

extern template class CLinkedSprite<CCellSprite>;
extern template class CLinkedSprite<CSprite>;

}  // namespace miravune
