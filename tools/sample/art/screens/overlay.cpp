/*
 * Paints a harbour at festival time in three frames that differ in the strength of their lights,
 * and joins them side by side in one opaque picture. MakeOverlay asks OverlayFrame for each in
 * turn. Shapes and places are the same in all the frames.
 */
#include "sample/art/parts/buildings.h"
#include "sample/art/parts/lanterns.h"
#include "sample/art/parts/sea.h"
#include "sample/art/parts/sky.h"
#include "sample/makers.h"

namespace miravune::sample {
namespace {

constexpr int kFrameCount = 3;

// The middle stays calm, for the menus. Frames are cross-faded, so only the strength of lights may differ.
Picture OverlayFrame(int frame) {
    constexpr double kHorizon = 462;
    constexpr Point kIslet{700, 486};
    constexpr double kIsletScale = 0.5;
    struct Afloat {
        Point at;
        double size;
    };
    constexpr Afloat kLanterns[] = {{{70, 96}, 17},  {{168, 190}, 12},  {{52, 250}, 9},  {{212, 62}, 8},
                                    {{128, 292}, 6}, {{236, 286}, 6},   {{136, 30}, 5},  {{204, 346}, 4},
                                    {{22, 172}, 5},  {{278, 384}, 3.5}, {{742, 226}, 8}, {{640, 276}, 4},
                                    {{262, 168}, 4}, {{106, 196}, 3.5}};

    Picture picture(kScreen);
    const Sheet sheet(picture, Hour::Festival);
    // The phases 0, 1/3 and 2/3 divide one cycle evenly, so the step from the last frame back to
    // the first is as large as the others.
    const double phase = double(frame) / kFrameCount;
    DrawSky(sheet, kHorizon + 50, phase);
    DrawCloud(sheet, {560, 440}, 0.7);
    DrawCloud(sheet, {770, 410}, 0.55);
    DrawSea(sheet, kHorizon);
    DrawTown(sheet, {292, 480}, 0.58);
    DrawIslet(sheet, kIslet, kIsletScale);
    // The radius grows by 35 a frame: 70, 105, 140.
    picture.Glow(IsletLampOf(kIslet, kIsletScale), 70 + 35 * frame, kGold.Faded(0.85));
    DrawWaves(sheet, 540, 70, 0.75);
    DrawWaves(sheet, 572, 96, 1);
    // Each lantern's strength swings by 0.18 around 0.82, so it stays between 0.64 and 1. Adding a
    // share of its x sets the lanterns out of step with each other.
    for (const auto& [at, size] : kLanterns)
        DrawSkyLantern(sheet, at, size, 0.82 + Polar(0.18, phase + at.x / 37).x);
    return picture;
}

}  // namespace

void MakeOverlay(DataSet& data) {
    Picture frames({kFrameCount * kScreen.cx, kScreen.cy});
    // The place in the strip follows from the frame number, so frame 2 starts two screen widths
    // from the left.
    for (int frame = 0; frame < kFrameCount; ++frame)
        frames.Draw(OverlayFrame(frame), {double(frame * kScreen.cx), 0});
    data.AddPicture("obj\\c_000_000.bmp", frames, Storage::Opaque);
}

}  // namespace miravune::sample
