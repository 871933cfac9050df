/*
 * Draws the pictures of the music gallery: its title, the control panel with its buttons, digits
 * and captions, and a label and a ticker for each track. The number in a file's name comes from an
 * element's place in its list, so the order of the lists matters. Tracks name their own two files.
 * The display, the ticker's slot and the volume rail are constants in screen coordinates, which
 * ControlPanel shifts into its picture.
 */
#include <string>

#include "sample/kit/widgets.h"
#include "sample/makers.h"
#include "sample/sound/tracks.h"

namespace miravune::sample {
namespace {

// These are in the coordinates of the screen.
constexpr double kPanelTop = 496;
// Holds the ticker's slot with ten pixels to spare at the left and right.
constexpr Box kDisplay{10, 521, 256, 58};
constexpr Box kTickerSlot{20, 552, 236, 16};
constexpr Box kVolumeRail{548, 550, 120, 4};

// The game cuts pure black out of the panel. This is the nearest colour that stays, also at 15 bits.
constexpr Color kDisplayBlack = Rgb(0x000008);

Picture ControlPanel() {
    Picture panel({kScreen.cx, kScreen.cy - int(kPanelTop)});
    panel.Wash(Downward(0, panel.Size().cy, {kNight, kInk}));
    DrawRule(panel, 0, kScreen.cx, 0);
    // Shifts the drawing up by the panel's top, so that screen coordinates can be used as they
    // are. The display at 521 lands at 25 in the picture.
    panel.Placed({0, -kPanelTop}, 1, [&] {
        panel.Fill(RoundBox(kDisplay, 8), kDisplayBlack);
        panel.Stroke(RoundBox(kDisplay, 8), kGold.Faded(0.6), 1.1);
        // Pure black, so the game cuts this slot out of the panel. It has to follow the display's
        // fill, which would close it again.
        panel.Fill(Rectangle(kTickerSlot), kBlack);
        DrawText(panel, "NOW PLAYING", {24, 530, 160, 14},
                 {.size = 10.5, .color = kMist, .align = Align::Left, .spacing = 2, .weight = 0.15});

        panel.Fill(Pill(kVolumeRail.Inset(-2, 0)),
                   Across(kVolumeRail.x, kVolumeRail.Right(), {kSlate, kGold}));
        // Eleven dots, 12 pixels apart, from 548 to 668 below the rail.
        for (int step = 0; step <= 10; ++step)
            panel.Fill(Circle({kVolumeRail.x + kVolumeRail.width * step / 10, 573}, 1), kSlate);
        panel.Fill(IconShape(Icon::Speaker, {694, 552}, 20), kMist);
    });
    return panel;
}

// Lies over the ticker, whose words fade at both ends of the slot.
Picture TickerShade() {
    Picture shade({int(kTickerSlot.width), 24});
    // The same colour without opacity, so that the fade changes only how much shows through and
    // not the tint.
    const Color clear = kDisplayBlack.Faded(0);
    shade.Wash(Across(0, 4, {kDisplayBlack, clear}));
    // The right fade covers the last 24 of 236 pixels, from 212 on. The left one is only 4 wide.
    shade.Wash(Across(kTickerSlot.width - 24, kTickerSlot.width, {clear, kDisplayBlack}));
    return shade;
}

// A direction of 1 points right and -1 mirrors the arrow. It is drawn around 0, 0, so the
// mirroring has to come before the move to the cell's centre.
Picture SkipButton(double direction) {
    return ButtonStrip({48, 48}, [&](Picture& cell, Look look) {
        const Shape arrow = Shape("M -8 -8 L 4 0 L -8 8 Z") + RoundBox({4.5, -8, 3, 16}, 1);
        DrawPlate(cell, Circle(cell.Bounds().Center(), 21.5), look);
        cell.Fill(arrow.Scaled(direction, 1).Moved(cell.Bounds().Center()), ColorsOf(look).content);
    });
}

// It has only the first three looks.
Picture Knob() {
    constexpr SIZE kCell{16, 32};
    Picture knob({kCell.cx, 3 * kCell.cy});
    // The full strip is 160 high and the picture 96, so the last two looks fall outside it.
    knob.Draw(ButtonStrip(kCell, [](Picture& cell, Look look) {
        DrawPlate(cell, Pill(cell.Bounds().Inset(2.5)), look);
        cell.Fill(Pill(cell.Bounds().Inset(7, 10)), ColorsOf(look).content);
    }));
    return knob;
}

Picture Separator() {
    Picture separator({3, 8});
    for (const double y : {1.2, 5.8}) separator.Fill(Circle({1.5, y}, 1.1), kGold);
    return separator;
}

// So wide that it leaves no room for the second column, which the sixteenth track would begin.
Picture TrackLabel(const Track& track, int place) {
    static_assert(std::size(kTracks) <= 15);
    // Across the 752 pixels stand the number, right-aligned to 26, the title from 40 to 320, the
    // note right-aligned to 716, and a sign around 735 that is missing in the normal look.
    return ButtonStrip({752, 24}, [&](Picture& cell, Look look) {
        const Shape plate = RoundBox(cell.Bounds().Inset(0.5, 1), 5);
        const LookColors& colors = ColorsOf(look);
        const bool isPlain = look == Look::Normal;
        // Normal gets a flat dark plate and the other looks their gradient. Paint gives both
        // branches one type.
        cell.Fill(plate, isPlain ? Paint(kInk.Faded(0.85)) : Downward(0, 24, {colors.top, colors.bottom}));
        DrawText(cell, std::to_string(place), {8, 0, 18, 24},
                 {.size = 13, .color = isPlain ? kGold : colors.content, .align = Align::Right});
        DrawText(cell, track.title, {40, 0, 280, 24},
                 {.size = 15, .color = colors.content, .align = Align::Left, .spacing = 0.4});
        DrawText(
            cell, track.note, {330, 0, 386, 24},
            {.size = 13, .color = isPlain ? kMist : colors.content, .align = Align::Right, .weight = 0.15});
        if (!isPlain) cell.Fill(IconShape(Icon::Note, {735, 12}, 14), colors.content);
    });
}

Picture Ticker(const Track& track) {
    const std::string words = std::string(track.title) + "  -  " + std::string(track.note);
    const TextStyle style{.size = 13, .color = kGold, .align = Align::Left, .spacing = 0.4, .weight = 0.2};
    // Measured with the same style that draws the words, as a box too narrow would shrink them.
    // The 2 makes up for the fraction that int drops: 100.7 becomes 102.
    Picture ticker({int(TextWidth(words, style)) + 2, int(kTickerSlot.height)});
    // Raised, to leave room for descenders.
    DrawText(ticker, words, {0, -1, double(ticker.Size().cx), kTickerSlot.height}, style);
    return ticker;
}

}  // namespace

void MakeMusicGalleryPictures(DataSet& data) {
    data.AddPicture("obj\\g_000_000.bmp", Header({244, 42}, "Music"));
    data.AddPicture("obj\\g_001_000.bmp", ControlPanel(), Storage::Opaque);

    // The place here is the number in the file name, from Play as 0 to the knob as 6.
    const Picture controls[] = {RoundButton(48, Icon::Play),
                                RoundButton(48, Icon::Pause),
                                RoundButton(48, Icon::Stop),
                                SkipButton(1),
                                SkipButton(-1),
                                RoundButton(48, Icon::Back),
                                Knob()};
    for (int number = 0; const Picture& control : controls)
        data.AddPicture(NumberedPicture("obj\\g_002_", number++), control);

    // Ten digits take the numbers 0 to 9, and the separator and the shade follow as 10 and 11. The
    // cell of 9 by 14 gives a text size of 13.5.
    for (int digit = 0; digit < 10; ++digit)
        data.AddPicture(NumberedPicture("obj\\g_004_", digit), Digit({9, 14}, digit, {.color = kGold}));
    data.AddPicture("obj\\g_004_010.bmp", Separator());
    data.AddPicture("obj\\g_004_011.bmp", TickerShade());

    // These widths centre them.
    constexpr std::pair<std::string_view, int> kCaptions[] = {
        {"Previous track", 148},  {"Stop", 130},       {"Play", 130},
        {"Pause or resume", 174}, {"Next track", 148}, {"Music volume", 162}};
    // Numbered in the captions' own order, which differs from that of the controls: Play is 2 here
    // and 0 there.
    for (int number = 0; const auto& [words, width] : kCaptions)
        data.AddPicture(NumberedPicture("obj\\g_005_", number++), Caption(width, words));

    // Counts from 1, because the label shows this number to the player.
    for (int place = 1; const Track& track : kTracks) {
        data.AddPicture(track.LabelPicture(), TrackLabel(track, place++));
        data.AddPicture(track.TickerPicture(), Ticker(track));
    }
}

}  // namespace miravune::sample
