// The pictures of the configuration screen.

#include "sample/kit/widgets.h"
#include "sample/makers.h"

namespace miravune::sample {
namespace {

// With rows 36 high this leaves 8 pixels between one row and the next.
constexpr int kRowPitch = 44;
constexpr int kRowHeight = 36;
constexpr int kSlimHeight = 32;  // of buttons that stand two pixels below the top of their row
constexpr int kFirstRow = 56;
constexpr int kMargin = 30;

constexpr int kSegmentCount = 10;
constexpr SIZE kSegment{9, 22};
// Leaves one pixel free at each side of a segment, so neighbours in a gauge stand two pixels
// apart.
constexpr Box kSegmentBody{1, 4, 7, 14};
// Added to the x of a label for each further column.
constexpr int kSecondColumn = 225;

struct Page {
    std::string_view tab;
    std::string_view title;
    int width;
    // Also the number of labels in a column, so it must not be zero on a page that has labels.
    int rowCount;  // above the close button
    // From the top, and on into a second column.
    std::vector<std::string_view> labels = {};
    // Narrows the labels from 78 to 55 pixels and draws an empty gauge beside each.
    bool hasGauges = false;
};

// Drawn around 0, 0 in units of a hundredth of the side, so it has to be scaled before it is
// moved. The right button spans 3 to 30, and its mirror image leaves a gap of 6 between the two.
Shape MouseShape(Point center, double side) {
    const Shape body("M -30 -6 L 30 -6 L 30 18 C 30 60 -30 60 -30 18 Z");
    const Shape button("M 3 -12 L 3 -49 C 20 -48 30 -36 30 -20 L 30 -12 Z");
    return (body + button + button.Mirrored()).Scaled(side / 100).Moved(center);
}

// The sign of a tab.
Shape Emblem(int tab, Point center, double side) {
    constexpr int kMouseTab = 1;
    // Indexed by the tab, from 0 to 6. The empty entry only holds the place of the mouse tab,
    // which is drawn by MouseShape and never reads it.
    constexpr Icon kIcons[] = {Icon::House,     {},         Icon::Speaker, Icon::Book,
                               Icon::Landscape, Icon::Save, Icon::Back};
    return tab == kMouseTab ? MouseShape(center, side) : IconShape(kIcons[tab], center, side);
}

// A paper lantern that is lit while its page is open.
Picture LanternTab(int tab, std::string_view label) {
    return ButtonStrip({84, 104}, [&](Picture& cell, Look look) {
        const LookColors& colors = ColorsOf(look);
        // Puts x = 0 in the middle of the 84 pixels, so that the paper and its fittings can be
        // given symmetrically.
        cell.Placed({42, 0}, 1, [&] {
            const Shape paper("M -20 19 L 20 19 C 44 28 44 78 20 87 L -20 87 C -44 78 -44 28 -20 19 Z");
            cell.Fill(Rectangle({-0.6, 0, 1.2, 15}), Downward(0, 15, {kGold.Faded(0), kGold}));
            cell.Fill(Brush({0, 90}, {0, 97}, {0, 104}, 4), kCoral);
            DrawPlate(cell, paper, look);
            // The ribs are ellipses from y = 13 to 93, while the paper runs from 19 to 87. Without
            // the clipping their ends would stick out.
            cell.Inside(paper, [&] {
                cell.Glow({0, 50}, 42, (look == Look::Pressed ? kCream : kViolet).Faded(0.45));
                for (const double radius : {17.0, 31.0})
                    cell.Stroke(Ellipse({0, 53}, radius, 40), colors.rim.Faded(0.16), 1);
            });
            // The two caps come after the paper and cover the joints: the cord ends at 15 under
            // the upper one, and the tassel starts at 90 under the lower one.
            for (const double top : {14.0, 86.0})
                cell.Fill(RoundBox({-19, top, 38, 6}, 2), Mix(kGold, kAmber, 0.5));
            cell.Fill(Emblem(tab, {0, 42}, 25), colors.content);
            DrawText(cell, label, {-32, 58, 64, 18}, {.size = 15, .color = colors.content});
        });
    });
}

// Uses the same body and pitch as the segment picture of AddGaugeParts, so a segment placed at the
// same point covers its dark place in the track exactly.
void DrawGaugeTrack(Picture& panel, Point at) {
    for (int segment = 0; segment < kSegmentCount; ++segment) {
        panel.Fill(Rectangle(kSegmentBody).Moved(at + Point{double(segment * kSegment.cx), 0}),
                   kSlate.Faded(0.4));
    }
}

Picture PagePanel(int tab, const Page& page) {
    // The top of the close button's row, from which the panel's height follows. Three rows give 56
    // + 132 = 188 and a panel 244 high. Five rows get 4 extra pixels: 56 + 220 + 4 = 280, and a
    // panel 336 high.
    const int closeRow = kFirstRow + page.rowCount * kRowPitch + (page.rowCount == 5 ? 4 : 0);
    Picture panel = Panel({page.width, closeRow + kRowHeight + 20}, 0.94);
    DrawHeader(panel, page.title, {16, 13, page.width - 32.0, 32});
    for (int index = 0; index < std::ssize(page.labels); ++index) {
        // Labels run down the first column before they go on in the second. On the sound page,
        // with four rows, index 5 lands in column 1 and row 1, so its label starts at x = 33 + 225
        // = 258 and y = 56 + 44 = 100.
        const int column = index / page.rowCount;
        const Point row{kMargin + 3.0 + column * kSecondColumn,
                        double(kFirstRow + index % page.rowCount * kRowPitch)};
        DrawText(panel, page.labels[index], {row.x, row.y, page.hasGauges ? 55.0 : 78.0, kRowHeight},
                 {.size = 14.5, .color = kMist, .align = Align::Left});
        // Seven pixels down centre a segment 22 high in a row of 36.
        if (page.hasGauges) DrawGaugeTrack(panel, row + Point{78, 7});
    }
    // The faint emblem stands at the right of the close button's row. The page 208 wide is too
    // narrow for it and goes without.
    if (page.width > 240)
        panel.Fill(Emblem(tab, {page.width - kMargin - 16.0, closeRow + kRowHeight / 2.0}, 26),
                   kMist.Faded(0.22));
    return panel;
}

// A choice whose cell has room around it, so that it lines up with neighbours that stand further in.
Picture IndentedChoice(SIZE size, Point indent, std::string_view label) {
    // The strip is drawn once without the indent. Each look then copies its own cell out of it.
    const Picture strip = TabButton({size.cx, size.cy}, label);
    return ButtonStrip({size.cx + int(indent.x), size.cy + int(indent.y)}, [&](Picture& cell, Look look) {
        // Keeps the neighbouring looks out. With an indent of 2 at the top, the last two rows of
        // the cell above would otherwise show there.
        cell.Inside(Rectangle(BoxOf(size)).Moved(indent), [&] {
            // Shifts the strip up until the wanted cell lies at the indent. For Pressed, row 2,
            // with cells 32 high and an indent of 2, the strip goes to 2 - 64 = -62, and its row
            // at 64 lands at 2.
            cell.Draw(strip, indent - Point{0, double(int(look) * size.cy)});
        });
    });
}

Picture StepButton(bool plus) {
    return ButtonStrip({18, kSegment.cy}, [&](Picture& cell, Look look) {
        DrawPlate(cell, RoundBox(cell.Bounds().Inset(1.5, 2.5), 4), look);
        // The bar spans 5 to 13 and 10 to 12, which is centred in the cell of 18 by 22. The
        // upright of the plus crosses it at the same centre.
        cell.Fill(Rectangle({5, 10, 8, 2}), ColorsOf(look).content);
        if (plus) cell.Fill(Rectangle({8, 7, 2, 8}), ColorsOf(look).content);
    });
}

void AddPages(DataSet& data) {
    // The position of a page is its tab number. It picks the emblem and numbers both the lantern
    // and the panel, so a page moved here changes its files too.
    const Page pages[] = {
        {"Exit", "Exit", 290, 2},
        {"Mouse", "Right Click", 290, 4},
        {"Sound", "Sound", 478, 4, {"Music", "Atula", "Serel", "Voices", "Effects", "Konrad", "Ruika"}, true},
        {"Text", "Text", 366, 3, {"Text speed", "Auto speed", "Skip"}},
        {"Screen", "Screen", 366, 5, {"Display", "Depth", "Effects", "Ask first", "Scenery"}},
        {"Saves", "Saves", 208, 2},
    };
    int tab = 0;
    for (const Page& page : pages) {
        data.AddPicture(NumberedPicture("obj\\i_000_", tab), LanternTab(tab, page.tab));
        data.AddPicture(NumberedPicture("obj\\i_001_", tab), PagePanel(tab, page));
        ++tab;
    }
    // The tab is 6 by now, one past the pages. This lantern leads to no page and so has no panel.
    data.AddPicture(NumberedPicture("obj\\i_000_", tab), LanternTab(tab, "Back"));
}

void AddActions(DataSet& data) {
    data.AddPicture("obj\\i_002_000.bmp", PillButton({230, kRowHeight}, "Back to the title"));
    data.AddPicture("obj\\i_002_001.bmp", PillButton({230, kRowHeight}, "Quit the game"));
    data.AddPicture("obj\\i_002_002.bmp", PillButton({148, kRowHeight}, "Close"));
    data.AddPicture("obj\\i_007_000.bmp", PillButton({148, kRowHeight}, "Save"));
    data.AddPicture("obj\\i_007_001.bmp", PillButton({148, kRowHeight}, "Load"));
    data.AddPicture("obj\\i_009_000.bmp", TileButton({72, 60}, Icon::Stop, "End replay"));
}

void AddChoices(DataSet& data) {
    struct Choice {
        std::string_view path;
        std::string_view label;
        int width;
        // Added to the cell's size, not taken from the label's: a width of 224 with an indent of 3
        // and 2 gives cells of 227 by 34.
        Point indent = {};
    };
    constexpr Choice kChoices[] = {
        {"obj\\i_003_000.bmp", "Hides the window", 224, {3, 2}},
        {"obj\\i_003_001.bmp", "Skips while held", 224, {3, 2}},
        {"obj\\i_003_002.bmp", "Saves", 104},
        {"obj\\i_003_003.bmp", "Opens the settings", 224, {3, 2}},
        {"obj\\i_003_004.bmp", "Loads", 118, {2, 0}},
        {"obj\\i_005_000.bmp", "Slow", 74, {0, 2}},
        {"obj\\i_005_001.bmp", "Normal", 74, {0, 2}},
        {"obj\\i_005_002.bmp", "Fast", 74, {0, 2}},
        {"obj\\i_005_003.bmp", "Everything", 131, {0, 2}},
        {"obj\\i_005_004.bmp", "Read text", 93, {0, 2}},
        {"obj\\i_006_000.bmp", "Full screen", 112},
        {"obj\\i_006_001.bmp", "Window", 112},
        {"obj\\i_006_002.bmp", "16", 50},
        {"obj\\i_006_003.bmp", "24", 50},
        {"obj\\i_006_004.bmp", "32", 50},
        {"obj\\i_006_005.bmp", "On", 50},
        {"obj\\i_006_006.bmp", "Off", 50},
    };
    for (const Choice& choice : kChoices) {
        data.AddPicture(choice.path,
                        IndentedChoice({choice.width, kSlimHeight}, choice.indent, choice.label));
    }

    // Both strips share one file, side by side. Each is 81 wide and 160 high, so the picture is
    // 162 wide and the second strip starts at x = 81. They need the same size for this.
    const Picture still = IndentedChoice({80, kSlimHeight}, {1, 0}, "Still");
    Picture scenery({2 * still.Size().cx, still.Size().cy});
    scenery.Draw(still);
    scenery.Draw(IndentedChoice({80, kSlimHeight}, {1, 0}, "Moving"), {still.Bounds().width, 0});
    data.AddPicture("obj\\i_010_000.bmp", scenery);
}

void AddGaugeParts(DataSet& data) {
    // The game puts segments together on its colour key, where soft edges would turn green.
    Picture segment(kSegment);
    // The body's edges lie on whole pixels, which keeps them hard.
    segment.Fill(Rectangle(kSegmentBody), Downward(kSegmentBody.y, kSegmentBody.Bottom(), {kGold, kAmber}));
    data.AddPicture("obj\\i_004_001.bmp", segment, Storage::Keyed);
    data.AddPicture("obj\\i_004_002.bmp", StepButton(false));
    data.AddPicture("obj\\i_004_003.bmp", StepButton(true));
}

}  // namespace

void MakeConfigurationPictures(DataSet& data) {
    AddPages(data);
    AddActions(data);
    AddChoices(data);
    AddGaugeParts(data);
}

}  // namespace miravune::sample
