/*
 * Paints two full-screen logos and adds them as opaque pictures. Each one washes the whole screen
 * with a gradient, draws its emblem around a shifted origin and ends with DrawName for the two
 * lines of text.
 */
#include "sample/kit/widgets.h"
#include "sample/makers.h"

// The marks of two make-believe companies, shown before the start screen.
namespace miravune::sample {
namespace {

constexpr double kMiddle = kScreen.cx / 2.0;

// Both boxes span the width of the screen, and the default alignment centres the lines in them.
void DrawName(Picture& picture, std::string_view name, std::string_view line, Color ink, Color accent) {
    DrawText(picture, name, {0, 350, kScreen.cx, 50},
             {.face = Face::Title, .size = 40, .color = ink, .spacing = 3, .weight = 0.7});
    DrawText(picture, line, {0, 406, kScreen.cx, 20}, {.size = 13, .color = accent, .spacing = 7});
}

// A thin stroke whose middle lies 5 pixels below its ends: a half width of 72 at y = 43 runs from
// -72 to 72 and bends towards 48.
Shape Ripple(double halfWidth, double y) { return Brush({-halfWidth, y}, {0, y + 5}, {halfWidth, y}, 3); }

Picture PaperBoatLogo() {
    Picture logo(kScreen);
    logo.Wash(Outward({kMiddle, 270}, 460, {kNight, kInk, Mix(kInk, kBlack, 0.7)}));
    // From here 0, 0 is the middle of the boat, so the paths can use small numbers to either side.
    logo.Placed({kMiddle, 270}, 1, [&] {
        logo.Glow({0, -20}, 150, kViolet.Faded(0.4));
        logo.Fill(Shape("M 0 -84 L -44 -4 L 0 10 Z"), kCream);
        logo.Fill(Shape("M 0 -84 L 44 -4 L 0 10 Z"), Mix(kCream, kMist, 0.7));
        logo.Fill(Shape("M -88 -20 L 0 8 L -48 34 Z"), kWhite);
        logo.Fill(Shape("M 88 -20 L 48 34 L 0 8 Z"), Mix(kCream, kMist, 0.4));
        logo.Fill(Shape("M 0 8 L 48 34 L -48 34 Z"), kGold);
        logo.Fill(Ripple(72, 43), kTeal);
        logo.Fill(Ripple(42, 54), kTeal.Faded(0.6));
        logo.Fill(Sparkle({52, -70}, 11), kGold);
    });
    DrawName(logo, "Folded Boat", "PRESENTS", kCream, kGold);
    return logo;
}

Picture MothLogo() {
    Picture logo(kScreen);
    logo.Wash(Outward({kMiddle, 280}, 520, {kCream, kCream, Mix(kCream, kGold, 0.3)}));
    logo.Placed({kMiddle, 246}, 1, [&] {
        logo.Fill(Circle({}, 84), Downward(-84, 84, {kGold, kAmber}));
        // Draws the right half of the moth, wings and feeler, and its mirror image on the left.
        logo.BothSides([&] {
            logo.Fill(Shape("M 3 0 C 26 2 52 14 46 36 C 40 56 12 48 3 18 Z"), kViolet);
            logo.Fill(Shape("M 3 -14 C 22 -36 52 -44 68 -36 C 70 -10 44 14 3 4 Z"), kNight);
            logo.Fill(Circle({44, -19}, 7), kCream);
            logo.Fill(Circle({28, 27}, 4), kCream);
            logo.Fill(Brush({1, -22}, {5, -46}, {22, -54}, 3), kNight);
        });
        // Comes after the wings, to cover the seam where the two halves meet.
        logo.Fill(Ellipse({0, 4}, 6, 28), kInk);
    });
    DrawName(logo, "Moth & Wick", "PICTURE BOOKS", kNight, kViolet);
    return logo;
}

}  // namespace

void MakeLogos(DataSet& data) {
    data.AddPicture("obj\\a_000_000.bmp", PaperBoatLogo(), Storage::Opaque);
    data.AddPicture("obj\\b_000_000.bmp", MothLogo(), Storage::Opaque);
}

}  // namespace miravune::sample
