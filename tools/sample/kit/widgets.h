#pragma once

#include <functional>
#include <string_view>

#include "sample/kit/icons.h"
#include "sample/kit/text.h"

// What all screens are made of. The results are meant for dark backgrounds and for Storage::Alpha.
namespace miravune::sample {

// The cells of a button's strip, from the top. `Pressed` is also how a selected or switched-on one looks.
enum class Look { Normal, Hover, Pressed, PressedHover, Disabled };

struct LookColors {
    Color top;
    Color bottom;
    Color rim;
    Color content;
    Color halo;
};

const LookColors& ColorsOf(Look look);

// Five cells of that size, one below the other.
Picture ButtonStrip(SIZE cell, const std::function<void(Picture& cell, Look look)>& draw);
// A button's body. Its halo needs two pixels around the shape.
void DrawPlate(Picture& picture, const Shape& shape, Look look);

Picture PillButton(SIZE cell, std::string_view label);
// A word of a menu, with no body.
Picture WordButton(SIZE cell, std::string_view label, double textSize = 26);
Picture RoundButton(int diameter, Icon icon);
Picture RoundButton(int diameter, std::string_view label);
// Rounded corners, and the icon above a small label.
Picture TileButton(SIZE cell, Icon icon, std::string_view label);
Picture TabButton(SIZE cell, std::string_view label);
// One of several settings: a lamp that is lit when it is selected, and its label.
Picture OptionButton(SIZE cell, std::string_view label);

// Night blue with a thin golden rim.
void DrawPanel(Picture& picture, const Box& box, double opacity = 0.88, double radius = 14);
Picture Panel(SIZE size, double opacity = 0.88);

// A golden hairline that fades towards both ends.
void DrawRule(Picture& picture, double left, double right, double y);
// The title of a screen between two ornaments.
void DrawHeader(Picture& picture, std::string_view title, const Box& box);
Picture Header(SIZE size, std::string_view title);

Picture Label(SIZE size, std::string_view text, const TextStyle& style = {});
// What a gallery says of the button under the pointer. Its top is clear, to lie over the grid's last row.
Picture Caption(int width, std::string_view words);
// As large as the size allows.
Picture Digit(SIZE size, int digit, TextStyle style = {});

// One line of the choice screen.
Picture ChoicePicture(std::string_view words);

}  // namespace miravune::sample
