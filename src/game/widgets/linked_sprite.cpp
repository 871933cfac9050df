/*
 * Draws a sprite as a cross-fade from another sprite, its parent, at a given progress. Draw
 * composes each of the two over a copy of the target in its own work surface, then blends both
 * results onto the target. The work surfaces must be made by CreateWorkSurfaces once the sprite
 * has its picture and size, because a new picture unlinks the sprite and releases them.
 */
#include "game/widgets/linked_sprite.h"

#include "effects/transition_mode.h"

namespace miravune {
namespace {

// Leaves in `work` what the target would show with the sprite drawn on it. `draw` draws the sprite.
template <class Draw>
void Compose(CSurface& work, ISurface& target, CSprite& sprite, const RECT& area, Draw draw) {
    const RECT place = sprite.GetDestRect();
    const RECT shown = sprite.IsClipEnabled() ? Intersection(place, area) : place;
    const RECT atOrigin = MakeRect(place.Size());
    work.Blt(&target, atOrigin, place, kAlphaOpaque);
    // The sprite is moved to the work surface's origin for the drawing and put back afterwards.
    // With the place at x = 100 and the area starting at x = 110, drawing starts at x = 10 in the
    // work surface.
    sprite.SetDestRect(atOrigin);
    draw(Offset(shown, POINT{} - place.TopLeft()));
    sprite.SetDestRect(place);
    // The sprite stands where it stood, so whatever the two moves recorded is no change on the
    // screen.
    sprite.GetDirtyRectList().Clear();
}

}  // namespace

template <class Sprite>
void CLinkedSprite<Sprite>::CreateWorkSurfaces(int extraWidth, int extraHeight) {
    const RECT place = this->GetDestRect();
    for (CSurface* work : {&m_ParentWork, &m_OwnWork}) {
        work->Create(place.Width() + extraWidth, place.Height() + extraHeight);
    }
}

template <class Sprite>
void CLinkedSprite<Sprite>::Link(CSprite* parent, int progress) {
    m_pParent = parent;
    m_Progress = progress;
    m_bLinked = true;
    this->Invalidate();
}

template <class Sprite>
void CLinkedSprite<Sprite>::Unlink() {
    if (!m_bLinked) return;
    m_bLinked = false;
    m_Progress = 0;
    m_pParent = nullptr;
    m_ParentWork.Release();
    m_OwnWork.Release();
    this->Invalidate();
}

template <class Sprite>
bool CLinkedSprite<Sprite>::SetSurface(ISurface* surface) {
    // Ends any link first, as the parent and the work surfaces belonged to the old picture.
    Release();
    return Sprite::SetSurface(surface);
}

template <class Sprite>
bool CLinkedSprite<Sprite>::Create(int width, int height, int bitCount, bool withDC) {
    Release();
    return Sprite::Create(width, height, bitCount, withDC);
}

template <class Sprite>
bool CLinkedSprite<Sprite>::Load(const std::string& path, int bitCount, bool withDC) {
    Release();
    return Sprite::Load(path, bitCount, withDC);
}

template <class Sprite>
void CLinkedSprite<Sprite>::Release() {
    Unlink();
    Sprite::Release();
}

template <class Sprite>
void CLinkedSprite<Sprite>::Draw(ISurface* target, const RECT& area) {
    if (!m_bLinked) return Sprite::Draw(target, area);
    if (!target || !m_pParent) return;

    Compose(m_ParentWork, *target, *m_pParent, area,
            [&](const RECT& shown) { m_pParent->Draw(&m_ParentWork, shown); });
    // Both copies are taken before the target is written. The qualified call draws the plain
    // sprite; a call to this class's Draw would come back here without end, as the link is still
    // set.
    Compose(m_OwnWork, *target, *this, area, [&](const RECT& shown) { Sprite::Draw(&m_OwnWork, shown); });
    target->DrawTransition(TransitionMode::CrossFade, &m_ParentWork, &m_OwnWork,
                           this->GetDestRect().TopLeft(), {}, {}, m_OwnWork.GetSizeValue(), area, m_Progress);
}

template class CLinkedSprite<CCellSprite>;
template class CLinkedSprite<CSprite>;

}  // namespace miravune
