#pragma once

#include <string>

#include "host/color.h"
#include "host/geometry.h"

// Ways to give a sprite its picture.
namespace miravune {

class CSprite;
class IDrawable;
class ISurface;

constexpr int kHalfBrightness = 128;

bool LoadAt(CSprite& sprite, const std::string& picture, POINT position);

// These make a picture at (0, 0). A display change wipes it, so its owner makes it again.
bool ShowFilled(CSprite& sprite, SIZE size, COLORREF color);

// A darker copy, to stand behind a menu.
bool ShowDimmed(CSprite& sprite, ISurface& picture, int brightness = kHalfBrightness);
void ShowDimmed(CSprite& sprite, IDrawable& drawable, SIZE size);

}  // namespace miravune
