/*
 * Draws the title screen's logos, strips, prompt and menu words, and adds them to a DataSet.
 * MakeTitlePictures places the larger pictures one by one, then walks the table of menu words. An
 * entry's edition travels with its picture, so the add-on's own pictures stay apart from the
 * shared ones.
 */
#include "sample/kit/widgets.h"
#include "sample/makers.h"

namespace miravune::sample {
namespace {

// The game gives each word its left edge and its top; these sizes centre them and space them evenly.
struct MenuWord {
    // The table's rows and the structured binding in MakeTitlePictures both go by position, so the
    // order of these fields must not change on its own.
    std::string_view picture;
    SIZE size;
    std::string_view word;
    Edition edition = Edition::Both;
};

constexpr MenuWord kMenuWords[] = {
    {"obj\\c_002_000.bmp", {142, 42}, "Start"},
    {"obj\\c_002_001.bmp", {248, 42}, "The Story"},
    {"obj\\c_002_002.bmp", {140, 42}, "Epilogue"},
    {"obj\\c_002_003.bmp", {142, 42}, "Load"},
    {"obj\\c_002_004.bmp", {104, 40}, "Extras"},
    {"obj\\c_002_005.bmp", {132, 48}, "Pictures"},
    {"obj\\c_002_006.bmp", {138, 42}, "Scenes"},
    {"obj\\c_002_007.bmp", {142, 44}, "Music"},
    {"obj\\c_002_008.bmp", {140, 44}, "Settings"},
    {"obj\\c_002_009.bmp", {166, 42}, "Quit"},
    {"obj\\c_003_004.bmp", {252, 44}, "Animations", Edition::Animation},
};

Picture Logo(std::string_view subtitle) {
    Picture logo({472, 134});
    const Box nameBox{0, 14, 472, 76};
    const Shape name = TextShape("Miravune", nameBox, {.face = Face::Title, .size = 92, .spacing = 3});
    const Paint gilt = Downward(nameBox.y, nameBox.Bottom(), {kWhite, kCream, kGold, kAmber});
    // The order makes the layers: amber glow at the back, a dark shadow 2 lower, then the gilt
    // outline and the letters on top.
    logo.Haze(name, kAmber.Faded(0.75), 14);
    logo.Haze(name.Moved({0, 2}), kInk, 3);
    logo.Stroke(name, gilt, 1.4);
    logo.Fill(name, gilt);

    const TextStyle style{.size = 13, .color = kCream, .spacing = 4.5, .weight = 0.5, .glow = kInk};
    const Box line{0, 102, 472, 20};
    // Distances from the middle of the line to the two ends of the right-hand rule. A subtitle 200
    // wide gives 115 and 222, a rule of 107; from 414 on, no room is left for one. The width must
    // be measured in the style that is drawn, as letter spacing counts too.
    const double start = TextWidth(subtitle, style) / 2 + 15, end = line.width / 2 - 14;
    DrawText(logo, subtitle, line, style);
    logo.Placed(line.Center(), 1, [&] {
        logo.BothSides([&] {
            logo.Fill(Rectangle({start, 0, end - start, 1}), Across(start, end, {kGold, kGold.Faded(0)}));
            logo.Fill(Sparkle({start, 0.5}, 6), kGold);
        });
    });
    return logo;
}

Picture Strip(std::string_view edition) {
    Picture strip({kScreen.cx, 32});
    // Covers the whole picture, which lets the strips be stored as opaque.
    strip.Wash(Downward(0, 32, {kInk, Mix(kInk, kBlack, 0.5)}));
    DrawRule(strip, 0, kScreen.cx, 0);
    const Box line = strip.Bounds().Inset(24, 0);
    DrawText(strip, "Folded Boat  /  Moth & Wick", line,
             {.size = 12, .color = kMist, .align = Align::Left, .spacing = 1, .weight = 0.15});
    // Shares its box with the text on the left, so the two together must stay shorter than the
    // line.
    DrawText(strip, edition, line,
             {.size = 12, .color = kMist, .align = Align::Right, .spacing = 1, .weight = 0.15});
    return strip;
}

Picture Prompt() {
    Picture prompt({256, 40});
    DrawHeader(prompt, "Click to begin", prompt.Bounds().Inset(0, 6));
    return prompt;
}

}  // namespace

void MakeTitlePictures(DataSet& data) {
    data.AddPicture("obj\\c_001_000.bmp", Logo("THE FESTIVAL OF LANTERNS"));
    data.AddPicture("obj\\c_001_001.bmp", Strip("A story in three days"), Storage::Opaque);
    data.AddPicture("obj\\c_001_002.bmp", Prompt());

    // The first of each pair is for the add-on alone, without the game's "cfg.pak".
    data.AddPicture("obj\\c_003_000.bmp", Logo("THE MOVING PICTURES"), Storage::Alpha, Edition::Animation);
    data.AddPicture("obj\\c_003_001.bmp", Logo("LANTERNS IN MOTION"), Storage::Alpha, Edition::Animation);
    data.AddPicture("obj\\c_003_002.bmp", Strip("Animations only"), Storage::Opaque, Edition::Animation);
    data.AddPicture("obj\\c_003_003.bmp", Strip("Animation edition"), Storage::Opaque, Edition::Animation);

    for (const auto& [picture, size, word, edition] : kMenuWords)
        data.AddPicture(picture, WordButton(size, word), Storage::Alpha, edition);
}

}  // namespace miravune::sample
