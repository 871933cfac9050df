/*
 * Draws the pictures of a save and load menu and adds them to a DataSet under fixed file names.
 * MakeSaveScreen drives the work: the helpers above it build and return finished pictures, except
 * DrawRow, which paints into the panel that SlotPanel hands it. The row and page counts feed both
 * the drawn panel and the captions on the tabs, so the two change together. File numbers are
 * handed out in adjoining runs, so a longer run would collide with the next.
 */
#include <string>

#include "sample/kit/widgets.h"
#include "sample/makers.h"

namespace miravune::sample {
namespace {

constexpr int kPageCount = 5;
constexpr int kRowCount = 4;
// A card is 120 high, so this leaves 6 between cards. Rows start at 64, 190, 316 and 442, and the
// last card ends at 562, inside the panel's 586; a fifth would run past it.
constexpr int kRowPitch = 126;
constexpr SIZE kDigit{12, 24};

// The game writes a row's numbers between these, whose places count from the row's top.
void DrawRow(Picture& panel) {
    const Shape card = RoundBox({96, 0, 604, 120}, 6);
    panel.Fill(card, Across(96, 700, {Mix(kIndigo, kNight, 0.35), Mix(kIndigo, kNight, 0.75)}));
    panel.Stroke(card, kMist.Faded(0.2), 1);

    const Box photograph{104, 6, 145, 109};
    panel.Fill(RoundBox(photograph, 3), kInk.Faded(0.55));
    panel.Fill(IconShape(Icon::Lantern, photograph.Center(), 40), kIndigo);

    const TextStyle quiet{.size = 17, .color = kMist};
    // The two slash boxes span 426 to 462 and 486 to 522, which leaves 24 between them, the width
    // of two kDigit cells.
    DrawText(panel, "/", {426, 16, 36, 24}, quiet);
    DrawText(panel, "/", {486, 16, 36, 24}, quiet);
    DrawText(panel, ":", {606, 15, 36, 24}, quiet);
    panel.Fill(Sparkle({301, 28}, 6), kGold);
    DrawText(panel, "day", {295, 58, 60, 24}, {.size = 15, .color = kMist, .align = Align::Left});
    panel.Fill(Rectangle({264, 47, 424, 1}), Across(264, 688, {kGold.Faded(0.45), kGold.Faded(0.08)}));
    panel.Fill(RoundBox({260, 86, 430, 23}, 5), kInk.Faded(0.7));
}

// The pages lie on each other like sheets, and each tab comes out from under the edge of its own.
Picture SlotPanel() {
    Picture panel({724, 586});
    // Runs from the deepest sheet to the nearest, so that nearer ones cover it. Sheet 4 reaches x
    // 718.5 and sheet 1 reaches 712.5, against 711 for the front panel, so only thin edges show.
    for (int sheet = kPageCount - 1; sheet > 0; --sheet) {
        const Shape edge = RoundBox({600, 12.5 + 3 * sheet, 110.5 + 2 * sheet, 569.0 - 6 * sheet}, 14);
        panel.Fill(edge, kInk);
        panel.Stroke(edge, kGold.Faded(0.55 - 0.08 * sheet), 1);
    }
    DrawPanel(panel, {85, 10, 626, 574}, 1);
    for (int row = 0; row < kRowCount; ++row) {
        panel.Placed({0, 64.0 + row * kRowPitch}, 1, [&] { DrawRow(panel); });
    }
    return panel;
}

// Each mark is 8 wide and set in 2 from its digit cell, which keeps 4 clear between neighbours.
// Two digits make a picture 24 wide, four make 48.
Picture Blanks(int digits) {
    Picture blanks({digits * kDigit.cx, 2});
    for (int digit = 0; digit < digits; ++digit)
        blanks.Fill(Rectangle({digit * kDigit.cx + 2.0, 0, 8, 1}), kSlate);
    return blanks;
}

Picture DayBadge(Icon icon, std::string_view label, Color color) {
    Picture badge({110, 24});
    badge.Fill(IconShape(icon, {10, 12}, 18), color);
    DrawText(badge, label, {26, 1, 84, 24}, {.size = 15, .color = color, .align = Align::Left});
    return badge;
}

Picture LastSavedBadge() {
    Picture badge({58, 24});
    DrawPlate(badge, Pill(badge.Bounds().Inset(2.5)), Look::Pressed);
    DrawText(badge, "Latest", badge.Bounds(), {.size = 13, .color = kInk, .weight = 0.4});
    return badge;
}

// Larger by 8 each way than the photograph box in DrawRow, which is 145 by 109. Keep the two sizes
// in step.
Picture ThumbnailFrame() {
    Picture frame({153, 117});
    frame.Fill(Rectangle(frame.Bounds().Inset(2)), Downward(0, 117, {kCream, kGold}));
    return frame;
}

}  // namespace

void MakeSaveScreen(DataSet& data) {
    data.AddPicture("obj\\d_001_000.bmp", Header({216, 34}, "Save"));
    data.AddPicture("obj\\d_001_001.bmp", Header({216, 34}, "Load"));
    data.AddPicture("obj\\d_006_000.bmp", SlotPanel());
    data.AddPicture("obj\\d_005_000.bmp", ThumbnailFrame(), Storage::Keyed);
    data.AddPicture("obj\\d_004_000.bmp", LastSavedBadge());

    data.AddPicture("obj\\d_002_000.bmp", Blanks(2));
    data.AddPicture("obj\\d_002_001.bmp", Blanks(4));
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits 0 to 9 take numbers 2 to 11, between the blanks and the badges that start at 12.
        data.AddPicture(NumberedPicture("obj\\d_002_", 2 + digit), Digit(kDigit, digit));
    }
    data.AddPicture("obj\\d_002_012.bmp", DayBadge(Icon::Sun, "Daytime", kGold));
    data.AddPicture("obj\\d_002_013.bmp", DayBadge(Icon::Moon, "Night", kMist));
    data.AddPicture(
        "obj\\d_002_014.bmp",
        Label({110, 20}, "Empty", {.size = 15, .color = Mix(kSlate, kMist, 0.5), .align = Align::Left}));

    data.AddPicture("obj\\d_003_000.bmp", PillButton({102, 30}, "Comment"));
    for (int page = 0; page < kPageCount; ++page) {
        const std::string slots =
            std::to_string(page * kRowCount + 1) + "-" + std::to_string((page + 1) * kRowCount);
        // The left end of a closed tab is hidden under the sheets.
        data.AddPicture(NumberedPicture("obj\\d_003_", 1 + page),
                        ButtonStrip({86, 34}, [&](Picture& cell, Look look) {
                            DrawPlate(cell, RoundBox(cell.Bounds().Inset(2.5), 6), look);
                            // The pressed caption's box is centred in the 86 wide cell (14 + 29 =
                            // 43); the others sit 8 further right, clear of the hidden end.
                            DrawText(cell, slots, {look == Look::Pressed ? 14.0 : 22.0, 0, 58, 34},
                                     {.size = 15, .color = ColorsOf(look).content});
                        }));
    }

    constexpr std::pair<Icon, std::string_view> kModes[] = {
        {Icon::Save, "Save"}, {Icon::Load, "Load"}, {Icon::Back, "Back"}};
    // Both names in a pass use the same `mode`, so it may only step in the second call.
    for (int mode = 0; const auto& [icon, caption] : kModes) {
        data.AddPicture(NumberedPicture("obj\\d_003_", 6 + mode), RoundButton(44, icon));
        data.AddPicture(
            NumberedPicture("obj\\d_011_", mode++),
            Label({62, 40}, caption, {.face = Face::Title, .size = 21, .weight = 0.6, .glow = kInk}));
    }
}

}  // namespace miravune::sample
