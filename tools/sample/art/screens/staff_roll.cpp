/*
 * Makes the pictures of the closing credits: tinted memories of the places, cards of text, a film
 * frame to lay over them and a countdown. MakeStaffRoll runs the four parts one after another, and
 * they share only the data set. Only the memories are painted in parallel, which works because
 * each task has a picture of its own and the set locks itself. Places in the arrays become numbers
 * in file names, so reordering an array renames its pictures.
 */
#include <algorithm>

#include "sample/art/people/people.h"
#include "sample/art/places/places.h"
#include "sample/art/stage_picture.h"
#include "sample/kit/parallel.h"
#include "sample/kit/widgets.h"
#include "sample/makers.h"

namespace miravune::sample {
namespace {

struct Credit {
    Point at;  // where the game puts the card's corner
    std::string_view role;
    std::vector<std::string_view> names;
    double size = 28;
};

// The card is as large as centres it on the screen, but never too low for its lines.
Picture CreditCard(const Credit& credit) {
    // A card without a role gives it no height, so its names are centred alone.
    const double roleHeight = credit.role.empty() ? 0 : 28, lineHeight = credit.size * 1.5;
    const double height = roleHeight + lineHeight * double(credit.names.size());
    // At {224, 248} with a role and two names, the text is 28 + 2 * 42 = 112 high. A screen 600
    // high would leave 600 - 2 * 248 = 104, so the card becomes 122 instead and keeps a margin of
    // 5 above and below.
    Picture card(
        {int(kScreen.cx - 2 * credit.at.x), int(std::max(height + 10, kScreen.cy - 2 * credit.at.y))});
    Box line{10, (card.Size().cy - height) / 2, card.Size().cx - 20.0, roleHeight};
    DrawText(card, credit.role, line, {.size = 16, .color = kGold, .spacing = 1.5, .glow = kInk});
    for (const std::string_view name : credit.names) {
        // The right side is worked out from the old box before it is replaced, so each line starts
        // where the last one ended. With an empty role the first name starts at the top of the
        // block.
        line = {line.x, line.Bottom(), line.width, lineHeight};
        DrawText(card, name, line,
                 {.face = Face::Title, .size = credit.size, .spacing = 1, .weight = 0.7, .glow = kInk});
    }
    return card;
}

void AddCredits(DataSet& data) {
    const Credit credits[] = {
        {{152, 224}, "Three days before the lanterns", {"Miravune"}, 72},
        {{320, 272}, "", {"The Cast"}},
        {{200, 288}, "The keeper's granddaughter", {"Atula"}},
        {{176, 288}, "The lantern maker", {"Konrad"}},
        {{264, 288}, "The stargazer", {"Serel"}},
        {{264, 288}, "At the oars", {"Ruika"}},
        {{264, 272}, "As itself", {"The harbour cat"}},
        {{184, 288}, "Story", {"Told on the evening ferry"}},
        {{56, 288}, "Scenery", {"Cut from paper left over from the lanterns"}},
        {{192, 288}, "Costumes", {"The net menders"}},
        {{168, 288}, "Music", {"A music box in the window"}},
        {{208, 288}, "Sound", {"Wind, bells and water"}},
        {{200, 144},
         "The people of the town",
         {"The baker", "The bell ringer", "The sail maker", "The harbour master",
          "The children on the steps"}},
        {{16, 208},
         "The lanterns",
         {"Amber, coral, gold, rose and sea green,", "one for every boat that came home"}},
        {{224, 288}, "Paper and paste", {"Konrad's workshop"}},
        {{224, 248}, "Lighting", {"The sun", "The moon"}},
        {{200, 248}, "Stars", {"Counted by Serel,", "twice"}},
        {{160, 288}, "Weather", {"Fair, with a light breeze"}},
        {{160, 288}, "Transport", {"One ferry, rather old"}},
        {{104, 288}, "Catering", {"Warm buns, shared with the gulls"}},
        {{224, 288}, "Fireworks", {"The harbour guild"}},
        {{160, 288}, "Keeping the light", {"Everyone, by turns"}},
        {{200, 288}, "Made with", {"The Miravune engine"}},
        {{216, 288}, "And for reading", {"Thank you"}},
        {{344, 272}, "", {"Fin"}, 36},
    };
    // The index becomes the file's number, and the corner in each row has to match where that
    // number is shown.
    for (int i = 0; i < std::ssize(credits); ++i)
        data.AddPicture(NumberedPicture("obj\\K_001_", i), CreditCard(credits[i]));
}

// The three days once more, faded like an old film and dark enough to read the credits on.
void AddMemories(DataSet& data) {
    constexpr std::pair<Place, Hour> kMemories[] = {
        {DrawOpenWater, Hour::Dusk}, {DrawCape, Hour::Dusk},        {DrawWorkshop, Hour::Night},
        {DrawHill, Hour::Night},     {DrawFerry, Hour::Dusk},       {DrawHarbour, Hour::Day},
        {DrawBay, Hour::Dusk},       {DrawStreet, Hour::Dusk},      {DrawStreet, Hour::Festival},
        {DrawLampRoom, Hour::Night}, {DrawHill, Hour::Dusk},        {DrawFerry, Hour::Night},
        {DrawHarbour, Hour::Dusk},   {DrawHarbour, Hour::Festival}, {DrawCape, Hour::Festival},
    };
    // After the first picture, each of the cast has one.
    constexpr Person kCast[] = {Person::Atula, Person::Konrad, Person::Serel, Person::Ruika};
    ForEachInParallel(kMemories, [&](const auto& memory) {
        // The index comes from the element's address, so the loop must hand over the array's own
        // elements: with a copy the subtraction would mean nothing. It is needed because parallel
        // tasks can't share a running count.
        const int number = int(&memory - kMemories);
        Picture picture = Painted(memory.first, memory.second);
        // Day pictures get the darker tint, as they start out brighter.
        picture.Tint(memory.second == Hour::Day ? Rgb(0xC8B4BC) : Rgb(0xF0DCC4));
        picture.Haze(Ellipse({400, 312}, 330, 110), kInk.Faded(0.55), 120);
        // Memories 1 to 4 take kCast[0] to kCast[3]; number 0 and those from 5 on stay without a
        // figure. The figure comes after the tint and the haze, so neither dims it, but the wash
        // below still darkens it towards the edge.
        if (number >= 1 && number <= std::ssize(kCast)) {
            // The figure is lit as at dusk, whatever the hour of the memory.
            DrawPerson(Sheet(picture, Hour::Dusk).Spotlit(), kCast[number - 1], Mood::Happy, {150, 240}, 0.8);
        }
        picture.Wash(Outward({400, 300}, 520, {kClear, kClear, kInk.Faded(0.5)}));
        data.AddPicture(NumberedPicture("obj\\K_000_", number), picture, Storage::Opaque);
    });
}

// Its bands hide the edges of the pictures, which jump by up to 20.
Picture FilmFrame() {
    Picture frame(kScreen);
    frame.Wash(Rgb(0x080A18));
    // Erasing leaves a clear window, which Storage::Keyed turns into the key colour when the frame
    // is stored. The bands that remain are 44 high and 10 wide.
    frame.Fill(RoundBox(frame.Bounds().Inset(10, 44), 12), kBlack, Blend::Erase);
    // The holes are 16 high and lie within the bands: 14 to 30 above, and 570 to 586 below.
    for (double x = 14; x < kScreen.cx; x += 50) {
        for (const double y : {14.0, 570.0})
            frame.Fill(RoundBox({x, y, 22, 16}, 4), Mix(kNight, kSlate, 0.4));
    }
    return frame;
}

// A film's countdown: a dial that is swept in three times, under a 3, a 2 and a 1.
void AddCountdown(DataSet& data) {
    Picture dial({296, 296});
    // Moves the origin to the middle of the dial, so that the circles and Polar need no offset.
    dial.Placed(dial.Bounds().Center(), 1, [&] {
        dial.Fill(Circle({}, 144), Outward({}, 144, {kViolet, kIndigo, kNight}));
        dial.Stroke(Circle({}, 143) + Circle({}, 56), kGold, 2.5);
        dial.Stroke(Circle({}, 132), kGold.Faded(0.4), 1);
        for (int i = 0; i < 12; ++i) {
            const Point at = Polar(96, i / 12.0);
            // Marks 0, 3, 6 and 9 are lanterns, the other eight are sparkles.
            dial.Fill(i % 3 ? Sparkle(at, 8) : IconShape(Icon::Lantern, at, 34), kGold);
        }
    });
    data.AddPicture("obj\\k_004_004.bmp", dial);
    // File 0 holds the 3 and file 2 the 1, so the numbers go up as the count goes down. Number 3
    // is the sweep that MakeMasks adds, and number 4 is the dial.
    for (int i = 0; i < 3; ++i) {
        data.AddPicture(NumberedPicture("obj\\k_004_", i),
                        Digit({48, 56}, 3 - i, {.face = Face::Title, .weight = 1.5}));
    }
}

}  // namespace

void MakeStaffRoll(DataSet& data) {
    AddMemories(data);
    AddCredits(data);
    AddCountdown(data);
    data.AddPicture("obj\\K_002_000.bmp", FilmFrame(), Storage::Keyed);
}

}  // namespace miravune::sample
