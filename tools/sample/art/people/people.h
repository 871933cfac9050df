#pragma once

#include "sample/art/catalogue.h"
#include "sample/art/parts/sheet.h"

// People are drawn about the middle of the head, which is 140 wide, and end at the knees, 420 below it.
namespace miravune::sample {

void DrawAtula(const Sheet& sheet, Mood mood);
void DrawKonrad(const Sheet& sheet, Mood mood);
void DrawSerel(const Sheet& sheet, Mood mood);
void DrawRuika(const Sheet& sheet, Mood mood);

void DrawPerson(const Sheet& sheet, Person person, Mood mood, Point head, double scale);

// It sits at `foot`, about 150 high, or lies there asleep.
void DrawCat(const Sheet& sheet, Point foot, double scale, bool isAwake);

}  // namespace miravune::sample
