#pragma once

#include "sample/art/catalogue.h"
#include "sample/art/parts/sheet.h"

// What all the people share.
namespace miravune::sample {

struct Features {
    Color skin;
    Color hair;
    Color iris;
    bool hasLashes = false;
    double eyeSize = 1;
};

// Tilts what `drawing` draws as the head is tilted in that mood.
void WithHead(const Sheet& sheet, Mood mood, const Picture::Drawing& drawing);

void DrawNeck(const Sheet& sheet, const Features& features);
// With ears, cheeks, nose and eyes.
void DrawFace(const Sheet& sheet, const Features& features, Mood mood);
void DrawMouth(const Sheet& sheet, Mood mood, double y = 44);
void DrawBrows(const Sheet& sheet, Color color, Mood mood, double width = 3.5);
// A closed hand seen from the fingers; at 0 turns they point to the left.
void DrawHand(const Sheet& sheet, const Features& features, Point center, double turns);

}  // namespace miravune::sample
