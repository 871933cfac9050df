/*
 * Makes single-colour pictures and darkened copies for sprites, drawing a drawable into a
 * temporary surface first where needed.
 */
#include "game/widgets/dimmed_picture.h"

#include "graphics/draw/sprite.h"
#include "graphics/surface/surface_handle.h"

namespace miravune {

bool ShowFilled(CSprite& sprite, SIZE size, COLORREF color) {
    if (!sprite.Create(size.cx, size.cy)) return false;
    sprite.GetSurface()->Fill(color);
    return true;
}

void ShowDimmed(CSprite& sprite, ISurface& picture) {
    // Half opacity over black halves each channel, so 200 becomes about 100.
    if (ShowFilled(sprite, picture.GetSizeValue(), 0))
        sprite.GetSurface()->Blt(&picture, 0, 0, kAlphaOpaque / 2);
}

void ShowDimmed(CSprite& sprite, IDrawable& drawable, SIZE size) {
    // Dropped first, so a failed Create leaves no old picture.
    sprite.Release();
    CSurface picture;
    if (!picture.Create(size.cx, size.cy)) return;
    drawable.Draw(&picture, MakeRect(size));
    ShowDimmed(sprite, picture);
}

}  // namespace miravune
