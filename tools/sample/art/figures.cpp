/*
 * Draws a person around a given head, and makes the stage figures from that: four people in four
 * moods. The event pictures call the same `DrawPerson` at other scales, so a change to a person
 * shows in both.
 */
#include "sample/art/people/people.h"
#include "sample/art/stage_picture.h"
#include "sample/makers.h"

namespace miravune::sample {

void DrawPerson(const Sheet& sheet, Person person, Mood mood, Point head, double scale) {
    // The enum's value is the index, so this order must follow `Person`.
    constexpr void (*kPeople[])(const Sheet&, Mood) = {DrawAtula, DrawKonrad, DrawSerel, DrawRuika};
    sheet->Placed(head, scale, [&] { kPeople[static_cast<int>(person)](sheet, mood); });
}

void MakeFigures(DataSet& data) {
    constexpr SIZE kSize{340, kScreen.cy};
    // How far below the top of the screen the middle of each head is.
    constexpr std::pair<Person, double> kStatures[] = {
        {Person::Atula, 196}, {Person::Konrad, 160}, {Person::Serel, 208}, {Person::Ruika, 166}};
    // A smaller y puts the head higher, so Konrad is the tallest and Serel the shortest.
    for (const auto& [person, y] : kStatures) {
        for (const Mood mood : {Mood::Calm, Mood::Happy, Mood::Worried, Mood::Surprised}) {
            // A new picture for each mood keeps the last one from showing through, and the alpha
            // is stored so that the scenery can be seen around the figure.
            Picture figure(kSize);
            DrawPerson(Sheet(figure, Hour::Day), person, mood, {figure.Bounds().Center().x, y}, 1);
            AddStagePicture(data, Figure(person, mood), figure, Storage::Alpha);
        }
    }
}

}  // namespace miravune::sample
