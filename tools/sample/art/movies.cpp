/*
 * Makes the looping movies, and for those that have one, a still and its small twin. A `Loop`
 * joins a place that stands with a function that draws what moves at a phase from 0 to 1. The
 * place is painted once; a frame then copies it and draws the movement on top. The still is frame
 * 0, so it matches the movie's start. The movies are made in parallel, each with pictures of its
 * own.
 */
#include <algorithm>
#include <cmath>

#include "pack/movie_writer.h"
#include "sample/art/catalogue.h"
#include "sample/art/parts/lanterns.h"
#include "sample/art/parts/sky.h"
#include "sample/art/places/places.h"
#include "sample/art/stage_picture.h"
#include "sample/kit/parallel.h"
#include "sample/kit/text.h"
#include "sample/makers.h"

namespace miravune::sample {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kFrameCount = 4 * kFramesPerSecond;

// What moves is drawn over what stands, and looks the same at phase 1 as at 0.
struct Loop {
    Place place;
    Hour hour;
    void (*move)(const Sheet& sheet, double phase);
};

// The two beams change places in half a turn.
void TurnBeams(const Sheet& sheet, double phase) { DrawCapeBeams(sheet, phase / 2); }

void RaiseLanterns(const Sheet& sheet, double phase) {
    DrawRisingLanterns(sheet, {-20, -20, 800, 440}, 22, phase);
}

// Six meteors start a sixth of the loop apart and live for 0.3 of it, so one or two are in flight
// at a time. At phase 0 the first has age 0.18 / 0.3 = 0.6 and its head is at 484, 132.
void DropMeteors(const Sheet& sheet, double phase) {
    constexpr Point kStarts[] = {{640, 30}, {420, 10}, {790, 90}, {560, 70}, {330, 40}, {730, 0}};
    constexpr Point kFlight{-260, 170};
    constexpr double kLife = 0.3;
    for (int i = 0; i < std::ssize(kStarts); ++i) {
        const double age = std::fmod(phase + 0.18 + double(i) / std::size(kStarts), 1) / kLife;
        if (age >= 1) continue;
        const Point head = kStarts[i] + kFlight * age;
        // The tail points back along the flight and grows from 0.15 to 0.55 of it. The meteor
        // brightens over the first fifth of its life and fades over the last third, so it neither
        // pops up nor vanishes at once.
        DrawMeteor(sheet, head, head - kFlight * (0.15 + 0.4 * age), std::min({1.0, age * 5, (1 - age) * 3}));
    }
}

void ShowTitle(const Sheet& sheet, double phase) {
    // Fades in over the first second, stays until 3.5 seconds and is gone at the end. It is 0 at
    // both ends, so the loop closes without a jump.
    const double opacity = std::min({1.0, phase * 4, (1 - phase) * 8});
    RaiseLanterns(sheet, phase);
    DrawText(*sheet, "Miravune", {0, 130, kScreen.cx, 100},
             {.face = Face::Title,
              .size = 84,
              .color = kCream.Faded(opacity),
              .spacing = 4,
              .weight = 0,
              .glow = kInk.Faded(opacity)});
}

void DrawFrame(Picture& picture, const Loop& loop, const Picture& background, int frame) {
    // The background has to come first: it covers the movement of the frame before, as one picture
    // is used again and again.
    picture.Draw(background);
    // The last frame is 119 of 120. Phase 1 is left out, since it would show frame 0 twice in a
    // row.
    loop.move(Sheet(picture, loop.hour), double(frame) / kFrameCount);
}

Bytes Encode(const Loop& loop, const Picture& background) {
    Picture picture(kScreen);
    // The frames share `picture`, so two of them must not be painted at the same time.
    const auto paint = [&](int frame, host::Canvas& canvas) {
        DrawFrame(picture, loop, background, frame);
        // Describes the picture's pixels as a canvas of 32 bits with rows of four bytes per pixel,
        // so that `Copy` can bring them into the encoder's canvas.
        const host::Canvas drawn(reinterpret_cast<uint8_t*>(picture.Pixels().data()), kScreen.cx * 4, kScreen,
                                 32);
        canvas.Copy({}, drawn, drawn.Bounds());
    };
    return pack::EncodeMovie(
        {.size = kScreen, .frameCount = kFrameCount, .framesPerSecond = kFramesPerSecond, .paint = paint});
}

}  // namespace

void MakeMovies(DataSet& data) {
    constexpr std::pair<MovieNames, Loop> kMovies[] = {
        {movie::kBeam, {DrawCapeLand, Hour::Festival, TurnBeams}},
        {movie::kLanterns, {DrawLowBay, Hour::Festival, RaiseLanterns}},
        {movie::kMeteors, {DrawHill, Hour::Night, DropMeteors}},
        {{.movie = "mv.dat"}, {DrawLowBay, Hour::Festival, ShowTitle}},
    };
    ForEachInParallel(kMovies, [&](const auto& entry) {
        const auto& [names, loop] = entry;
        const Picture background = Painted(loop.place, loop.hour);
        data.Add(names.movie, Encode(loop, background));
        // The title movie names no still, so it ends here.
        if (names.still.empty()) return;

        Picture still(kScreen);
        DrawFrame(still, loop, background, 0);
        AddStagePicture(data, names.still, still);
        data.AddPicture(names.small, SmallTwin(still), Storage::Opaque);
    });
}

}  // namespace miravune::sample
