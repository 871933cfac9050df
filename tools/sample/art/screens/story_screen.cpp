/*
 * Makes the pictures for the screen on which the story is read: the message frame with its buttons
 * and captions, the click icon, choice frames with cursors, confirm dialogs, and the digits that
 * count the days. Each function draws one group and adds it to the set, and the groups don't
 * depend on each other's order. Files are found by number, so the numbers worked out from loop
 * counters are as much a part of the result as the drawing. Pictures are stored with smooth alpha
 * unless a call asks for Keyed or Opaque.
 */
#include <string>

#include "sample/kit/widgets.h"
#include "sample/makers.h"

namespace miravune::sample {
namespace {

void AddMessageFrame(DataSet& data) {
    // The middle of the ring of buttons.
    constexpr Point kRing{690.5, 78};
    Picture frame({776, 162});
    DrawPanel(frame, frame.Bounds(), 0.84, 16);
    // The right end is gold with no alpha rather than kClear, which is black, so the line keeps
    // its colour as it fades. The sparkle sits at 41.5, the middle of this line's single row.
    frame.Fill(Rectangle({30, 41, 420, 1}), Across(30, 450, {kGold.Faded(0.55), kGold.Faded(0)}));
    frame.Fill(Sparkle({19, 41.5}, 6), kGold);
    frame.Glow(kRing, 76, kViolet.Faded(0.45));
    frame.Stroke(Circle(kRing, 51), kGold.Faded(0.3), 1);
    data.AddPicture("obj\\h_000_000.bmp", frame);
}

void AddSystemButtons(DataSet& data) {
    // The order gives the file numbers 0 to 5, and the captions below are listed in the same
    // order. Close follows as number 6.
    constexpr Icon kRing[] = {Icon::Gear, Icon::Speaker, Icon::Play, Icon::Skip, Icon::Down, Icon::Up};
    for (int i = 0; i < std::ssize(kRing); ++i)
        data.AddPicture(NumberedPicture("obj\\h_001_", i), RoundButton(44, kRing[i]));
    data.AddPicture("obj\\h_001_006.bmp", RoundButton(25, Icon::Close));

    // Each is as wide as centres it in the ring.
    constexpr std::pair<std::string_view, int> kCaptions[] = {{"Config", 37}, {"Voice", 61}, {"Auto", 61},
                                                              {"Skip", 61},   {"Older", 45}, {"Newer", 45}};
    for (int i = 0; i < std::ssize(kCaptions); ++i) {
        const auto [word, width] = kCaptions[i];
        data.AddPicture(NumberedPicture("obj\\h_002_", i),
                        Label({width, 17}, word, {.size = 13, .color = kGold}));
    }
}

// A lantern that swings. It is keyed, so its edges are blended with the frame's colour beforehand.
void AddClickIcon(DataSet& data) {
    constexpr int kCells = 6;
    constexpr SIZE kCell{28, 30};
    Picture strip({kCells * kCell.cx, kCell.cy});
    for (int cell = 0; cell < kCells; ++cell) {
        // A point that goes once round a circle in six cells: its y tilts the lantern and its x
        // brightens it, so the strip can repeat without a jump.
        const Point swing = Polar(1, double(cell) / kCells);
        // The origin is the point the lantern hangs from, 12 above its middle, so the tilt swings
        // it instead of spinning it on the spot.
        strip.Placed({(cell + 0.5) * kCell.cx, 3}, 1, swing.y * 0.025, [&] {
            const Shape lantern = IconShape(Icon::Lantern, {0, 12}, 22);
            // The dark outline goes under the fill, so the lantern's soft edge blends with it
            // rather than with clear pixels.
            strip.Stroke(lantern, kNight, 2);
            strip.Fill(lantern,
                       Outward({0, 12}, 11, {Mix(kCream, kGold, 0.3 + 0.3 * swing.x), kGold, kAmber}));
        });
    }
    data.AddPicture("obj\\h_005_000.bmp", strip, Storage::Keyed);
}

void AddChoiceFrames(DataSet& data) {
    constexpr int kRowHeight = 38;
    constexpr int kMargin = 16;
    // Two to four rows make frames 108, 146 and 184 high. They are numbered rows - 1, from 1 to 3,
    // because number 0 is the message frame.
    for (int rows = 2; rows <= 4; ++rows) {
        Picture frame = Panel({664, 2 * kMargin + rows * kRowHeight});
        // Rules lie only between rows: four rows have them at 54, 92 and 130.
        for (int row = 1; row < rows; ++row) DrawRule(frame, 150, 514, kMargin + row * kRowHeight);
        for (const double x : {44.0, 620.0}) {
            const Point center{x, frame.Bounds().Center().y};
            frame.Glow(center, 38, kAmber.Faded(0.4));
            frame.Fill(IconShape(Icon::Lantern, center, 24), kGold);
        }
        data.AddPicture(NumberedPicture("obj\\h_000_", rows - 1), frame);
    }

    // The game keeps a cursor's alpha, and fills it with the colour of its middle.
    for (const auto& [number, color] : {std::pair{0, kViolet}, {1, Mix(kAmber, kCoral, 0.3)}}) {
        Picture cursor({488, kRowHeight});
        const Color full = color.Faded(0.85);
        // The middle must have the full colour, since that is where the game takes it from. Only
        // the ends fade, and the inset leaves 2 pixels free above and below.
        cursor.Fill(Pill(cursor.Bounds().Inset(0, 2)),
                    Across(0, 488, {color.Faded(0.15), full, full, full, color.Faded(0.15)}));
        data.AddPicture(NumberedPicture("obj\\h_004_", number), cursor);
    }
}

void AddConfirmDialog(DataSet& data) {
    constexpr SIZE kDialog{304, 110};
    // The questions leave number 1 free for the wipe added below.
    constexpr std::pair<int, std::string_view> kQuestions[] = {
        {0, "Quit the game?"}, {2, "Save over this game?"}, {4, "Return to the title?"}};
    for (const auto& [number, question] : kQuestions) {
        Picture dialog = Panel(kDialog, 1);
        DrawText(dialog, question, {20, 16, 264, 30}, {.face = Face::Title, .size = 21, .weight = 0.6});
        DrawRule(dialog, 50, 254, 52);
        data.AddPicture(NumberedPicture("obj\\d_007_", number), dialog);
    }

    Picture wipe(kDialog);
    // The radius just reaches the corners: 152 across and 55 down is about 161.6. The ramp
    // therefore spans the whole dialog, from black in the middle to white at the corners.
    wipe.Wash(Outward(wipe.Bounds().Center(), 162, {kBlack, kWhite}));
    data.AddPicture("obj\\d_007_001.bmp", wipe, Storage::Opaque);

    // The dialog makes its buttons' alpha from the key, so their soft edges lie on its own colour.
    constexpr SIZE kButton{64, 32};
    for (const auto& [number, answer] : {std::pair{0, "Yes"}, {1, "No"}}) {
        // Lays a plain pill of the dialog's colour in each cell, whatever its look. The real
        // buttons are drawn over it, so their half-clear edges are already blended when the key is
        // applied, and only what lies outside the pill stays clear.
        Picture strip = ButtonStrip(
            kButton, [](Picture& cell, Look) { cell.Fill(Pill(cell.Bounds()), Mix(kNight, kInk, 0.5)); });
        strip.Draw(PillButton(kButton, answer));
        data.AddPicture(NumberedPicture("obj\\d_009_", number), strip, Storage::Keyed);
    }
}

void AddDayCount(DataSet& data) {
    constexpr int kHeight = 64;
    const TextStyle style{.face = Face::Title, .weight = 1.2, .glow = kInk.Faded(0.45)};
    // The digits take numbers 0 to 9 and the word follows as 10. All have the same height and
    // style, so they line up when set side by side.
    for (int digit = 0; digit <= 9; ++digit)
        data.AddPicture(NumberedPicture("obj\\j_000_", digit), Digit({46, kHeight}, digit, style));

    Picture suffix({120, kHeight});
    TextStyle word = style;
    word.size = 38;
    DrawText(suffix, "Day", {34, 4, 78, kHeight - 4}, word);
    suffix.Fill(Sparkle({17, 34}, 10), kGold);
    data.AddPicture("obj\\j_000_010.bmp", suffix);
}

}  // namespace

void MakeStoryScreen(DataSet& data) {
    AddMessageFrame(data);
    AddSystemButtons(data);
    AddClickIcon(data);
    AddChoiceFrames(data);
    AddConfirmDialog(data);
    AddDayCount(data);
}

}  // namespace miravune::sample
