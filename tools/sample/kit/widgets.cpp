/*
 * Draws buttons, plates, panels, headers and small text pictures from the kit's shapes and
 * colours. A button starts in ButtonStrip, which calls a drawing callback once for each look and
 * stacks the resulting cells. The callbacks choose their colours through ColorsOf or
 * BareTextColor, both of which index a table by the number of the look. The order of Look, the
 * count of looks and the rows of both tables therefore have to change together.
 */
#include "sample/kit/widgets.h"

#include <algorithm>
#include <string>

namespace miravune::sample {
namespace {

// Has to equal the number of values in Look: it sizes both colour tables, and ButtonStrip casts
// each row number back to a look.
constexpr int kLookCount = 5;
// DrawPlate passes this to Haze, and the plates here are inset by it, so that the halo has space
// inside the cell.
constexpr double kHaloRoom = 2.5;

bool IsPressed(Look look) { return look == Look::Pressed || look == Look::PressedHover; }

// For words that stand on the background and not on a plate.
Color BareTextColor(Look look) {
    // One colour for each look, in the order of the enum.
    constexpr Color kColors[kLookCount] = {Mix(kCream, kMist, 0.3), kWhite, kGold, Mix(kGold, kCream, 0.5),
                                           kSlate};
    return kColors[static_cast<int>(look)];
}

Box Body(const Picture& cell) { return cell.Bounds().Inset(kHaloRoom); }

// The plate is given in the coordinates of a cell and shared by the five looks. The margin narrows
// only the room for the text. Letters are half as high as the cell within limits: a height of 30
// gives 15, while 20 gives 12 and 60 gives 18.
Picture LabelledPlate(SIZE size, const Shape& plate, std::string_view label, double margin) {
    return ButtonStrip(size, [&](Picture& cell, Look look) {
        DrawPlate(cell, plate, look);
        DrawText(cell, label, cell.Bounds().Inset(margin, 0),
                 {.size = std::clamp(size.cy * 0.5, 12.0, 18.0), .color = ColorsOf(look).content});
    });
}

// Buttons may take the pointer only where they are not clear.
void MakeClickable(Picture& cell) { cell.Wash(kInk.Faded(1.5 / 255)); }

}  // namespace

const LookColors& ColorsOf(Look look) {
    // Rows follow Look, and columns follow LookColors: top, bottom, rim, content, halo. The table
    // is static because the function returns a reference into it.
    static constexpr LookColors kColors[kLookCount] = {
        {kIndigo, kNight, kGold.Faded(0.6), kCream, kInk.Faded(0.5)},
        {Mix(kViolet, kMist, 0.15), Mix(kViolet, kIndigo, 0.5), kGold, kWhite, kGold.Faded(0.8)},
        {kGold, kAmber, Mix(kGold, kCream, 0.5), kInk, kAmber.Faded(0.6)},
        {kCream, kGold, kWhite, kInk, kGold},
        {kNight.Faded(0.6), kNight.Faded(0.6), kSlate.Faded(0.55), kSlate, kClear},
    };
    return kColors[static_cast<int>(look)];
}

Picture ButtonStrip(SIZE cell, const std::function<void(Picture&, Look)>& draw) {
    // A cell 36 high makes a strip 180 high, in which PressedHover, row 3, starts at 108.
    Picture strip({cell.cx, cell.cy * kLookCount});
    for (int row = 0; row < kLookCount; ++row) {
        // Each look gets a new picture, so the callback draws from 0, 0 and nothing carries over
        // from the look before.
        Picture picture(cell);
        draw(picture, static_cast<Look>(row));
        strip.Draw(picture, {0, double(row * cell.cy)});
    }
    return strip;
}

void DrawPlate(Picture& picture, const Shape& shape, Look look) {
    const LookColors& colors = ColorsOf(look);
    const Box box = shape.Bounds();
    // The halo goes down first and the rim last, so that the body covers the halo and the rim
    // stays visible on top. The gradient runs over the shape's own bounds, wherever it lies in the
    // cell.
    picture.Haze(shape, colors.halo, kHaloRoom);
    picture.Fill(shape, Downward(box.y, box.Bottom(), {colors.top, colors.bottom}));
    picture.Stroke(shape, colors.rim, 1.1);
}

Picture PillButton(SIZE cell, std::string_view label) {
    return LabelledPlate(cell, Pill(BoxOf(cell).Inset(kHaloRoom)), label, cell.cy * 0.3);
}

Picture WordButton(SIZE size, std::string_view label, double textSize) {
    return ButtonStrip(size, [&](Picture& cell, Look look) {
        const Box box = cell.Bounds();
        // Hover and both pressed looks count as lit. They get an amber glow and the ornament below
        // the word, while the other two get a dark shadow.
        const bool isLit = look != Look::Normal && look != Look::Disabled;
        const TextStyle style{.face = Face::Title,
                              .size = textSize,
                              .color = BareTextColor(look),
                              .spacing = 1,
                              .weight = 0.6,
                              .glow = isLit ? kAmber.Faded(0.8) : kInk};
        DrawText(cell, label, box.Inset(4, 0), style);
        if (!isLit) return;
        const Point under = box.Center() + Point{0, 16.5};
        // The rule is one pixel high and y is its top edge, so half a pixel less centres it on the
        // diamond.
        DrawRule(cell, under.x - 52, under.x + 52, under.y - 0.5);
        cell.Fill(Diamond(under, 3), kGold);
    });
}

Picture RoundButton(int diameter, Icon icon) {
    return ButtonStrip({diameter, diameter}, [&](Picture& cell, Look look) {
        DrawPlate(cell, Pill(Body(cell)), look);
        cell.Fill(IconShape(icon, cell.Bounds().Center(), diameter * 0.46), ColorsOf(look).content);
    });
}

Picture RoundButton(int diameter, std::string_view label) { return PillButton({diameter, diameter}, label); }

Picture TileButton(SIZE size, Icon icon, std::string_view label) {
    return ButtonStrip(size, [&](Picture& cell, Look look) {
        constexpr double kLabelHeight = 16;
        const Box body = Body(cell);
        const Color color = ColorsOf(look).content;
        // The space above the label. In a cell of 72 by 60 the body is 55 high and begins at 2.5,
        // which leaves 39 for an icon of about 28, centred at 24. The label's box then runs from
        // 41.5 to 55.5, two pixels above the body's end.
        const double room = body.height - kLabelHeight;
        DrawPlate(cell, RoundBox(body, 8), look);
        cell.Fill(IconShape(icon, {body.Center().x, body.y + room / 2 + 2}, room * 0.72), color);
        DrawText(cell, label, {body.x + 2, body.y + room, body.width - 4, kLabelHeight - 2},
                 {.size = 11.5, .color = color, .weight = 0.2});
    });
}

Picture TabButton(SIZE cell, std::string_view label) {
    return LabelledPlate(cell, RoundBox(BoxOf(cell).Inset(kHaloRoom), 6), label, 7);
}

Picture OptionButton(SIZE size, std::string_view label) {
    return ButtonStrip(size, [&](Picture& cell, Look look) {
        const double height = size.cy;
        const Point lamp{12, height / 2};
        // Covers the whole cell, so that the gaps between the lamp and the letters also take the
        // pointer.
        MakeClickable(cell);
        // Has to come before the plate, which would otherwise lie under the glow.
        if (IsPressed(look)) cell.Glow(lamp, 12, kAmber);
        DrawPlate(cell, Circle(lamp, 6.5), look);
        DrawText(cell, label, {25, 0, size.cx - 27.0, height},
                 {.size = std::min(17.0, height * 0.66),
                  .color = BareTextColor(look),
                  .align = Align::Left,
                  .glow = kInk});
    });
}

void DrawPanel(Picture& picture, const Box& box, double opacity, double radius) {
    const Shape edge = RoundBox(box.Inset(0.75), radius);
    picture.Fill(
        edge, Downward(box.y, box.Bottom(), {kNight.Faded(opacity), Mix(kNight, kInk, 0.7).Faded(opacity)}));
    picture.Stroke(edge, kGold.Faded(0.75), 1.3);
    // The inner line takes a radius smaller by 4 to follow the outer corner, but at least 1 when
    // the panel's own radius is small.
    picture.Stroke(RoundBox(box.Inset(4.5), std::max(1.0, radius - 4)), kGold.Faded(0.18), 1);
}

Picture Panel(SIZE size, double opacity) {
    Picture panel(size);
    DrawPanel(panel, panel.Bounds(), opacity);
    return panel;
}

void DrawRule(Picture& picture, double left, double right, double y) {
    const Color line = kGold.Faded(0.7);
    // The three equal colours in the middle keep the line steady between its faded ends.
    picture.Fill(Rectangle({left, y, right - left, 1}),
                 Across(left, right, {kGold.Faded(0), line, line, line, kGold.Faded(0)}));
}

void DrawHeader(Picture& picture, std::string_view title, const Box& box) {
    const TextStyle style{.face = Face::Title,
                          .size = std::min(30.0, box.height * 0.7),
                          .spacing = 2,
                          .weight = 0.7,
                          .glow = kInk};
    DrawText(picture, title, box.Inset(4, 0), style);
    // Both are distances from the middle of the box: half the title and a gap of 16, then half the
    // box. In a box 244 wide, a title of 100 gives a line from 66 to 122.
    const double start = TextWidth(title, style) / 2 + 16, end = box.width / 2;
    // With fewer than 8 pixels left for a line the title stands alone. In a box 244 wide this
    // happens once the title is wider than 196.
    if (start + 8 > end) return;
    // Moves the origin to the middle of the box, so that BothSides can mirror one ornament to the
    // other side of the title.
    picture.Placed(box.Center(), 1, [&] {
        picture.BothSides([&] {
            picture.Fill(Rectangle({start, -0.5, end - start, 1}),
                         Across(start, end, {kGold, kGold.Faded(0)}));
            picture.Fill(Sparkle({start, 0}, 7), kGold);
        });
    });
}

Picture Header(SIZE size, std::string_view title) {
    Picture header(size);
    DrawHeader(header, title, header.Bounds());
    return header;
}

Picture Label(SIZE size, std::string_view text, const TextStyle& style) {
    Picture label(size);
    DrawText(label, text, label.Bounds(), style);
    return label;
}

Picture Caption(int width, std::string_view words) {
    Picture caption({width, 34});
    DrawText(caption, words, {0, 8, caption.Bounds().width, 25}, {.size = 16, .spacing = 0.4, .glow = kInk});
    return caption;
}

Picture Digit(SIZE size, int digit, TextStyle style) {
    // Replaces the size in the given style. A cell of 10 by 19 gives 15, limited by its width. The
    // factor 1.0 makes both arguments of std::min doubles.
    style.size = std::min(size.cy * 1.0, size.cx * 1.5);
    return Label(size, std::to_string(digit), style);
}

Picture ChoicePicture(std::string_view words) {
    return Label({484, 28}, words, {.size = 21, .spacing = 0.4, .weight = 0.4, .glow = kInk});
}

}  // namespace miravune::sample
