#pragma once

#include <string_view>

#include "sample/kit/picture.h"

// Texts are UTF-8 and one line each. They are drawn as outlines, so no setting of the desktop changes them.
namespace miravune::sample {

enum class Face { Label, Title };
enum class Align { Left, Center, Right };

struct TextStyle {
    Face face = Face::Label;
    double size = 16;
    Color color = kCream;
    Align align = Align::Center;
    double spacing = 0;   // added between letters
    double weight = 0.3;  // added to the thickness of every stroke
    Color outline = kClear;
    Color glow = kClear;  // a dark one is a soft shadow
};

double TextWidth(std::string_view text, const TextStyle& style);

// Capitals are centred on the box's height. A text that is too wide is made smaller.
Shape TextShape(std::string_view text, const Box& box, const TextStyle& style);
void DrawText(Picture& picture, std::string_view text, const Box& box, const TextStyle& style = {});

}  // namespace miravune::sample
