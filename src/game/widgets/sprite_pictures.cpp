/*
 * Gives sprites their pictures from a file, a plain colour or a dimmed copy. The dimming helpers
 * build on ShowFilled.
 */
#include "game/widgets/sprite_pictures.h"

#include "graphics/draw/sprite.h"
#include "graphics/surface/surface_handle.h"

namespace miravune {

bool LoadAt(CSprite& sprite, const std::string& picture, POINT position) {
    const bool loaded = sprite.Load(picture);
    sprite.SetPosition(position);
    return loaded;
}

bool ShowFilled(CSprite& sprite, SIZE size, COLORREF color) {
    if (!sprite.Create(size.cx, size.cy)) return false;
    sprite.GetSurface()->Fill(color);
    return true;
}

// Blends the picture over black, so the brightness acts as the blend's opacity.
bool ShowDimmed(CSprite& sprite, ISurface& picture, int brightness) {
    if (!ShowFilled(sprite, picture.GetSizeValue(), 0)) return false;
    sprite.GetSurface()->Blt(&picture, 0, 0, brightness);
    return true;
}

void ShowDimmed(CSprite& sprite, IDrawable& drawable, SIZE size) {
    // Released first, so that the sprite is left empty if the temporary surface cannot be made.
    sprite.Release();
    CSurface picture;
    if (!picture.Create(size.cx, size.cy)) return;
    drawable.Draw(&picture, MakeRect(size));
    ShowDimmed(sprite, picture);
}

}  // namespace miravune
