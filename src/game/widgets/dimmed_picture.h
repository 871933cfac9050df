#pragma once

#include "host/color.h"
#include "host/geometry.h"

// Pictures that scenes make for themselves. A display change wipes them, so their owners make them again.
namespace miravune {

class CSprite;
class IDrawable;
class ISurface;

// Gives the sprite a picture of one colour, at (0, 0).
bool ShowFilled(CSprite& sprite, SIZE size, COLORREF color);

// Gives the sprite a copy of the picture at half its brightness, to stand behind a menu.
void ShowDimmed(CSprite& sprite, ISurface& picture);
void ShowDimmed(CSprite& sprite, IDrawable& drawable, SIZE size);

}  // namespace miravune
