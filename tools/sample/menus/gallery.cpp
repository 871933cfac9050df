#include <string>

#include "sample/kit/widgets.h"
#include "sample/makers.h"

namespace miravune::sample {
namespace {

struct Subject {
    Icon icon;
    std::string_view name;
};

constexpr Subject kTabs[] = {
    {Icon::Lighthouse, "Atula"}, {Icon::Lantern, "Konrad"}, {Icon::Star, "Serel"},
    {Icon::Boat, "Ruika"},       {Icon::House, "Town"},
};

constexpr SIZE kTile{50, 44};

// Together they make an unbroken wall, with a garland of small lights below each picture.
Picture CellFrame() {
    Picture frame({160, 152});
    frame.Wash(Downward(0, 152, {kNight, kInk, kNight}));
    for (const double y : {0.0, 151.0}) frame.Fill(Rectangle({0, y, 160, 1}), kGold.Faded(0.4));
    frame.Stroke(Shape("M 0 130 Q 80 146 160 130"), kSlate, 1);
    for (double x = 16; x < 160; x += 32) {
        const double along = x / 160;
        const Point light{x, 133 + 32 * along * (1 - along)};
        frame.Glow(light, 8, kAmber.Faded(0.45));
        frame.Fill(Ellipse(light, 2.2, 2.8), kGold);
    }
    const Box window{8, 18, 144, 108};
    frame.Fill(Rectangle(window.Inset(-1)), kSlate.Faded(0.7));
    frame.Fill(Rectangle(window), Downward(window.y, window.Bottom(), {kInk, kNight}));
    frame.Fill(Sparkle(window.Center(), 11), kIndigo);
    return frame;
}

// The signs of a count join up to a dark label in the corner of the thumbnail. The slash is placed higher
// than the digits, and so has room above it.
Picture CountSign(std::string_view sign, int roomAbove) {
    const Box label{0, double(roomAbove), 15, 23};
    Picture picture({int(label.width), int(label.Bottom())});
    picture.Fill(Rectangle(label), kInk);
    DrawText(picture, sign, label, {.size = 17, .weight = 0.4});
    return picture;
}

void AddGrid(DataSet& data) {
    data.AddPicture("obj\\e_001_000.bmp", CellFrame(), Storage::Opaque);
    for (int digit = 0; digit < 10; ++digit)
        data.AddPicture(NumberedPicture("obj\\e_002_", digit), CountSign(std::to_string(digit), 0));
    data.AddPicture("obj\\e_002_010.bmp", CountSign("/", 5));
}

void AddButtons(DataSet& data) {
    for (int tab = 0; tab < std::ssize(kTabs); ++tab)
        data.AddPicture(NumberedPicture("obj\\e_003_", tab),
                        TileButton(kTile, kTabs[tab].icon, kTabs[tab].name));
    // The third has only sixteen pixels before the next button's plate.
    for (int page = 0; page < 3; ++page) {
        data.AddPicture(NumberedPicture("obj\\e_003_", 5 + page),
                        ButtonStrip({18, 29}, [&](Picture& cell, Look look) {
                            DrawPlate(cell, RoundBox(cell.Bounds().Inset(1.5, 2.5), 5), look);
                            DrawText(cell, std::to_string(page + 1), cell.Bounds(),
                                     {.size = 15, .color = ColorsOf(look).content});
                        }));
    }
    data.AddPicture("obj\\e_003_011.bmp", TileButton(kTile, Icon::Landscape, "Pictures"));
    data.AddPicture("obj\\e_003_012.bmp", TileButton(kTile, Icon::Book, "Scenes"));
    // Without its picture the button is not offered, and the base edition has no animations.
    data.AddPicture("obj\\e_007_001.bmp", TileButton(kTile, Icon::Film, "Movies"), Storage::Alpha,
                    Edition::Animation);
}

// Titles and captions are as wide as puts them in the middle of the screen.
void AddWords(DataSet& data) {
    data.AddPicture("obj\\e_000_000.bmp", Header({244, 36}, "Pictures"));
    data.AddPicture("obj\\e_000_001.bmp", Header({244, 36}, "Scenes"));
    data.AddPicture("obj\\e_007_000.bmp", Header({432, 38}, "Animations"));

    data.AddPicture("obj\\e_006_000.bmp", Caption(352, "Look at the pictures you have seen"));
    data.AddPicture("obj\\e_006_001.bmp", Caption(352, "Play a scene of the story again"));
    data.AddPicture("obj\\e_006_002.bmp", Caption(220, "Back to the title"));
    data.AddPicture("obj\\e_007_002.bmp", Caption(480, "Watch the animated scenes"));
}

void AddProgressPanel(DataSet& data) {
    Picture panel({184, 44});
    DrawPlate(panel, RoundBox(panel.Bounds().Inset(1), 8), Look::Normal);
    data.AddPicture("obj\\e_004_000.bmp", panel);

    for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
        Picture plate({120, 20});
        DrawText(plate, kTabs[tab].name, {13.5, 2, 104, 17},
                 {.face = Face::Title, .size = 15, .color = kGold, .align = Align::Left, .weight = 0.5});
        data.AddPicture(NumberedPicture("obj\\e_005_", tab), plate);
    }

    const TextStyle caption{.size = 13, .color = kMist, .align = Align::Left};
    data.AddPicture("obj\\e_005_005.bmp", Label({106, 22}, "Pictures seen", caption));
    data.AddPicture("obj\\e_005_006.bmp", Label({106, 22}, "Scenes finished", caption));
    for (int digit = 0; digit < 10; ++digit)
        data.AddPicture(NumberedPicture("obj\\e_005_", 7 + digit), Digit({10, 19}, digit, {.weight = 0.5}));
    data.AddPicture("obj\\e_005_017.bmp", Label({14, 21}, "%", {.size = 14}));
}

}  // namespace

void MakeGalleryPictures(DataSet& data) {
    AddGrid(data);
    AddButtons(data);
    AddWords(data);
    AddProgressPanel(data);
}

}  // namespace miravune::sample
